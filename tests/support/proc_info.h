// What /proc shows of a running process: where it waits, what it has read, its memory.
#ifndef TESTS_SUPPORT_PROC_INFO_H_
#define TESTS_SUPPORT_PROC_INFO_H_

#include <sys/types.h>

#include <string_view>

namespace testing_support {

// True while the process sleeps inside a system call (a blocked open, read, write or wait).
bool AsleepInSystemCall(pid_t pid);
// False where /proc does not show the system call a process is in.
bool SystemCallsVisible();
// The bytes the process has read so far (rchar), -1 when unknown.
long long BytesRead(pid_t pid);
// A field of /proc/PID/status given in kB, such as "VmHWM"; -1 when unknown.
long long StatusKb(pid_t pid, std::string_view field);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROC_INFO_H_
