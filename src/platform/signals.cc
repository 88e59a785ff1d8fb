#include "platform/signals.h"

#include <poll.h>

#include <csignal>

namespace platform {

volatile std::sig_atomic_t internal::stop_signal = 0;
void (*internal::between_test_and_wait)() = nullptr;

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnStop(int signal) { RequestStop(signal); }

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

void Ignore(int signal) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(signal, &ignore, nullptr);
}

}  // namespace

void RequestStop(int signal) {
  if (internal::stop_signal == 0) internal::stop_signal = signal;
}

void InstallStopHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnStop;
  // One stop signal at a time, so the test and the store of RequestStop cannot be split.
  action.sa_mask = StopSet();
  action.sa_flags = 0;
  for (int signal : kStopSignals) {
    // A caller that ignores a stop (nohup, a background job) wants the run to outlive it.
    struct sigaction inherited;
    if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  // A mask inherited from the caller would hold a stop back until the question.
  const sigset_t stops = StopSet();
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
  Ignore(SIGPIPE);
  Ignore(SIGXFSZ);
}

bool WaitForInput(int fd) {
  const sigset_t stops = StopSet();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &stops, &before);
  bool go_on = StopSignal() == 0;
  if (internal::between_test_and_wait != nullptr) internal::between_test_and_wait();
  if (go_on && fd >= 0) {  // a poll ignores a negative descriptor and would wait for ever
    sigset_t during = before;
    for (int signal : kStopSignals) sigdelset(&during, signal);
    pollfd wanted = {fd, POLLIN, 0};
    ppoll(&wanted, 1, nullptr, &during);  // any outcome: the read that follows tells
    go_on = StopSignal() == 0;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return go_on;
}

}  // namespace platform
