// Stop requests. The handler only stores the signal; the runner looks at it at the end of each
// step, so a stop never falls between the text of a line and its line end.
#ifndef PLATFORM_SIGNALS_H_
#define PLATFORM_SIGNALS_H_

#include <csignal>

namespace platform {

namespace internal {
// Set by the handler; read through StopSignal().
extern volatile std::sig_atomic_t stop_signal;
}  // namespace internal

// Catches SIGINT, SIGTERM and SIGHUP without restarting system calls, so a wait for an answer
// ends; ignores SIGPIPE, so a closed screen stops nothing.
void InstallStopHandlers();
// The number of the first stop signal received, 0 while none. Inline: the runner asks at every
// step.
inline int StopSignal() { return internal::stop_signal; }
// What the handler does; for tests.
void RequestStop(int signal);

}  // namespace platform

#endif  // PLATFORM_SIGNALS_H_
