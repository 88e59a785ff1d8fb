// What a program's steps get from the platform.
#ifndef PLATFORM_CONTEXT_H_
#define PLATFORM_CONTEXT_H_

#include <string>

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

}  // namespace platform

#endif  // PLATFORM_CONTEXT_H_
