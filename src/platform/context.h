// What a program's steps get from the platform.
#ifndef PLATFORM_CONTEXT_H_
#define PLATFORM_CONTEXT_H_

#include <string>

#include "platform/byte_file.h"
#include "platform/error_report.h"
#include "platform/exit_status.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/text_file.h"

namespace platform {

struct Context {
  std::string arguments;  // the argument string
  Screen& screen;
  TextFiles& files;
  Runner& run;
};

// A program: its steps, from the first to the end of the run.
using Program = void (*)(Context& context);

// Runs `program` with the argument string `arguments` on the given objects, from its first step
// to its end, and finishes the screen: the status of the run, as long as no signal stopped it.
ExitStatus RunWith(Program program, const std::string& arguments, Screen& screen,
                   ErrorReport& report, FileSystem& system);

}  // namespace platform

#endif  // PLATFORM_CONTEXT_H_
