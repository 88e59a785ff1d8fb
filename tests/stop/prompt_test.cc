// A stop signal sent the moment the error report asks its question ends the run, however close
// it falls to the wait for the answer.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "support/bytes.h"
#include "support/process.h"
#include "support/running_program.h"

namespace {

using testing_support::Escaped;
using testing_support::ProcessResult;
using testing_support::RunningProgram;
using testing_support::TempDir;

TEST(PromptStopTest, ASignalAtTheQuestionIsNeverLost) {
  TempDir dir;
  std::string base = dir.File("missing");  // BASE.wk2 is missing: report 53 at step 27
  for (int round = 0; round < 200; ++round) {
    RunningProgram run(PLEXMER_PATH, {base});  // standard input open, never written
    ASSERT_TRUE(run.WaitForError("Continue? (y/n) "))
        << "round " << round << ": " << Escaped(run.err());
    kill(run.pid(), SIGINT);
    ProcessResult result = run.Wait();
    ASSERT_FALSE(result.timed_out) << "round " << round << ": the signal was lost";
    ASSERT_EQ(result.exit_code, 128 + SIGINT) << "round " << round;
  }
}

}  // namespace
