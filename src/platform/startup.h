// Process start and end: the working folder, the argument string, the real platform objects and
// the exit status.
#ifndef PLATFORM_STARTUP_H_
#define PLATFORM_STARTUP_H_

#include <string>

#include "platform/byte_file.h"
#include "platform/context.h"
#include "platform/error_report.h"
#include "platform/exit_status.h"
#include "platform/opening.h"
#include "platform/screen.h"

namespace platform {

// The arguments joined by single blanks; empty when there are none.
std::string ArgumentString(int argc, const char* const* argv);

// Makes the folder of the running executable, as the kernel records it, the current folder; false
// where that cannot be found or entered, and the current folder stays.
bool EnterExecutableFolder();

// Runs `program`, which opens its work files as `opening` says, on the real platform and gives the
// process's exit status. A standard output or error that is one of those files is put on
// /dev/null first; a relative base name without the program's folder is refused (status 2).
int Main(int argc, const char* const* argv, Program program, const Opening& opening);

}  // namespace platform

#endif  // PLATFORM_STARTUP_H_
