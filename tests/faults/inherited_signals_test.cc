// Stop signals as the caller left them: one it ignores (nohup, a background job) stays ignored,
// and one it blocked is let through, so it ends a wait in a file call as any stop does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/bytes.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"

namespace faults {
namespace {

using testing_support::Escaped;
using testing_support::kOstrand;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::RunningProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteAll;

constexpr int kStops[] = {SIGINT, SIGTERM, SIGHUP};

// The run waits in the open of its input, a FIFO that no one writes yet.
struct WaitingRun {
  TempDir dir;
  std::string input;
  RunningProgram run;

  WaitingRun(const Program& program, const ProcessOptions& options)
      : input(MakeFifo(dir, program)), run(program.path, {dir.File("b")}, options) {}

  static std::string MakeFifo(const TempDir& dir, const Program& program) {
    std::string name = dir.File(std::string("b") + program.input);
    if (mkfifo(name.c_str(), 0600) != 0) ADD_FAILURE() << "no FIFO";
    return name;
  }
};

TEST(InheritedSignalsTest, AStopTheCallerIgnoresLeavesTheRunGoingOn) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (int stop : kStops) {
      SCOPED_TRACE(std::string(program.name) + " " + sigabbrev_np(stop));
      ProcessOptions options;
      options.ignored_signals = {stop};
      WaitingRun waiting(program, options);
      ASSERT_TRUE(waiting.run.WaitUntilBlocked()) << Escaped(waiting.run.err());
      kill(waiting.run.pid(), stop);
      // A caught signal is handled before the open returns, so the run would end as a stop.
      int fifo = open(waiting.input.c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_GE(fifo, 0);
      EXPECT_TRUE(WriteAll(fifo, ReadFile(program.fixture)));
      close(fifo);
      auto result = waiting.run.Wait();
      EXPECT_EQ(result.exit_code, 0) << Escaped(result.err);
      EXPECT_TRUE(SameBytes(ReadFile(program.result),
                            ReadFile(waiting.dir.File(std::string("b") + program.output))));
    }
  }
}

TEST(InheritedSignalsTest, AStopTheCallerBlockedEndsAWaitInAFileCall) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (int stop : kStops) {
      SCOPED_TRACE(std::string(program.name) + " " + sigabbrev_np(stop));
      ProcessOptions options;
      options.blocked_signals = {SIGINT, SIGTERM, SIGHUP};
      WaitingRun waiting(program, options);
      ASSERT_TRUE(waiting.run.WaitUntilBlocked()) << Escaped(waiting.run.err());
      kill(waiting.run.pid(), stop);
      auto result = waiting.run.Wait();
      EXPECT_FALSE(result.timed_out) << "the stop stayed blocked";
      EXPECT_EQ(result.exit_code, 128 + stop);
      EXPECT_EQ(result.err, "");
    }
  }
}

}  // namespace
}  // namespace faults
