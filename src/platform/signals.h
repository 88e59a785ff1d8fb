// Stop requests. The handler only stores the signal; the runner looks at it at the end of each
// step, and every call that a signal interrupts looks at it before it tries again, so no blocked
// open, read, write or wait outlives a stop.
#ifndef PLATFORM_SIGNALS_H_
#define PLATFORM_SIGNALS_H_

#include <cerrno>
#include <csignal>

namespace platform {

namespace internal {
// Set by the handler; read through StopSignal().
extern volatile std::sig_atomic_t stop_signal;
// Called by WaitForInput between its stop-flag test and the wait; null but in the tests, which
// raise a stop inside that window.
extern void (*between_test_and_wait)();
}  // namespace internal

// Catches SIGINT, SIGTERM and SIGHUP without restarting system calls, so a blocked call returns
// EINTR, and lets them through a mask the caller set; one the caller ignores stays ignored.
// Ignores SIGPIPE, so a closed screen stops nothing, and SIGXFSZ, so a file-size limit fails the
// write instead of killing the run.
void InstallStopHandlers();
// The number of the first stop signal received, 0 while none. Inline: the runner asks at every
// step.
inline int StopSignal() { return internal::stop_signal; }
// What the handler does: the first request decides, later ones change nothing.
void RequestStop(int signal);
// Whether a call that failed with `error` (an errno) should be made again: only after a signal
// interrupted it, and only while no stop is pending.
inline bool RetryAfter(int error) { return error == EINTR && StopSignal() == 0; }
// Waits until `fd` has input or a stop is requested; false for the stop. Closes the window
// between the flag test and the wait: the stop signals are blocked for the test and let through
// only inside the wait.
bool WaitForInput(int fd);

}  // namespace platform

#endif  // PLATFORM_SIGNALS_H_
