// A standard output or error that is a full pipe no one reads: one stop ends the write that waits
// there, and no later write to the screen or the report starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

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
using testing_support::ProcessResult;
using testing_support::Program;
using testing_support::RunningProgram;
using testing_support::TempDir;

// Starts `program` on `base` with `options`, sends `stop` once it waits, and checks that the one
// signal ends it as a stop.
ProcessResult StopOnceBlocked(const Program& program, const std::string& base,
                              const ProcessOptions& options, int stop) {
  RunningProgram run(program.path, {base}, options);
  if (!run.WaitUntilBlocked()) {
    ADD_FAILURE() << "the program never waited";
    return {};  // the program is killed as `run` goes
  }
  kill(run.pid(), stop);
  auto result = run.Wait();
  EXPECT_FALSE(result.timed_out) << "one stop did not end the run";
  EXPECT_EQ(result.exit_code, 128 + stop);
  return result;
}

TEST(StalledStreamTest, OneStopEndsAReportThatAFullPipeHolds) {
  // The input is missing: the report is the first thing written, to standard error.
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (int stop : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(program.name) + " " + sigabbrev_np(stop));
      TempDir dir;
      ProcessOptions options;
      options.stalled_error = true;
      StopOnceBlocked(program, dir.File("b"), options, stop);
    }
  }
}

TEST(StalledStreamTest, AfterAStopInAFileCallTheScreenIsNotWritten) {
  // The run waits in the open of a FIFO that no one writes; the banner is still unsent, and the
  // screen that would take it is full.
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File(std::string("b") + program.input).c_str(), 0600), 0);
    ProcessOptions options;
    options.stalled_output = true;
    auto result = StopOnceBlocked(program, dir.File("b"), options, SIGTERM);
    EXPECT_EQ(result.err, "") << Escaped(result.err);
  }
}

}  // namespace
}  // namespace faults
