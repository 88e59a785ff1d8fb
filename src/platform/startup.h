// Process start and end: the working folder, the argument string, the real platform objects and
// the exit status.
#ifndef PLATFORM_STARTUP_H_
#define PLATFORM_STARTUP_H_

#include <string>

#include "platform/context.h"

namespace platform {

// The arguments joined by single blanks; empty when there are none.
std::string ArgumentString(int argc, const char* const* argv);

// Makes the folder of the running executable, as the kernel records it, the current folder; where
// that cannot be found or entered, the current folder stays.
void EnterExecutableFolder();

// Runs `program` on the real platform and gives the process's exit status.
int Main(int argc, const char* const* argv, Program program);

}  // namespace platform

#endif  // PLATFORM_STARTUP_H_
