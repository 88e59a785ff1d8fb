#include "platform/signals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

volatile std::sig_atomic_t internal::stop_signal = 0;

namespace {
void OnStop(int signal) { RequestStop(signal); }
}  // namespace

void RequestStop(int signal) {
  if (internal::stop_signal == 0) internal::stop_signal = signal;
}

void InstallStopHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace platform
