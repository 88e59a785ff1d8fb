// The wait for input and a stop that comes between the stop-flag test and the wait: far too
// narrow a window for a signal from outside to hit, so the test raises the stop inside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

#include "platform/signals.h"
#include "support/running_program.h"

namespace platform {
namespace {

TEST(WaitForInputTest, AStopBetweenTheFlagTestAndTheWaitEndsTheWait) {
  // The stop flag and the handlers are the process's own, so the wait runs in a child; a lost
  // stop would wait for ever, and the alarm ends that child instead.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          for (int each : {SIGINT, SIGTERM, SIGHUP}) ::signal(each, SIG_DFL);  // not as inherited
          InstallStopHandlers();
          alarm(
              std::chrono::duration_cast<std::chrono::seconds>(testing_support::kPatience).count());
          int never_written[2];
          if (pipe(never_written) != 0) _exit(99);
          static int raised;
          raised = signal;
          internal::between_test_and_wait = [] { raise(raised); };
          _exit(WaitForInput(never_written[0]) ? 0 : StopSignal());
        },
        ::testing::ExitedWithCode(signal), "")
        << "signal " << signal;
  }
}

}  // namespace
}  // namespace platform
