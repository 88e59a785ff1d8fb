// What the process tells its caller.
#ifndef PLATFORM_EXIT_STATUS_H_
#define PLATFORM_EXIT_STATUS_H_

namespace platform {

enum ExitStatus {
  kExitSuccess = 0,          // the run ended normally and no error was reported
  kExitErrorReported = 1,    // an error report was shown, whatever the answers; or out of memory
  kExitArgumentRefused = 2,  // the base name was refused
  kExitSignalBase = 128,     // + N: signal N stopped the run
};

}  // namespace platform

#endif  // PLATFORM_EXIT_STATUS_H_
