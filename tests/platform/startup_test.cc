// Start-up, screen, error report, stopping and exit status of a real process.
#include "platform/startup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/proc_info.h"
#include "support/process.h"
#include "support/running_program.h"

namespace platform {
namespace {

using testing_support::AsleepInSystemCall;
using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::RunningProgram;
using testing_support::RunProgram;
using testing_support::SystemCallsVisible;
using testing_support::TempDir;

// PROBE_PATH has to be a string with the path of the built probe, which the tests start as a
// process of its own.
const std::string kProbe = PROBE_PATH;

// The program name is left out and the arguments keep their own blanks. " a  " and "" give " a  ",
// one joining blank and nothing, so three blanks follow the "a".
TEST(StartupTest, ArgumentStringJoinsArgumentsWithSingleBlanks) {
  const char* none[] = {"p"};
  const char* two[] = {"p", "a", "b"};
  const char* blanks[] = {"p", " a  ", ""};
  EXPECT_EQ(ArgumentString(1, none), "");
  EXPECT_EQ(ArgumentString(3, two), "a b");
  EXPECT_EQ(ArgumentString(3, blanks), " a   ");
  auto run = RunProgram(kProbe, {"x", "*", "y z"});
  EXPECT_EQ(run.out, "[x * y z]\n") << "no wildcard expansion, quotes kept as one argument";
}

// The copy lies in one folder and is started from another, so the printed folder tells the two
// apart. The expected path is made canonical because getcwd gives a path without symbolic links.
TEST(StartupTest, TheFolderOfTheProgramBecomesTheCurrentFolder) {
  TempDir home, elsewhere;
  std::string probe = home.CopyOfProgram(kProbe);
  ProcessOptions options;
  options.folder = elsewhere.path();
  auto run = RunProgram(probe, {"folder"}, options);
  EXPECT_EQ(run.out, std::filesystem::canonical(home.path()).string() + "\n");
}

TEST(StartupTest, ExitStatusTellsHowTheRunEnded) {
  EXPECT_EQ(RunProgram(kProbe, {}).exit_code, 0);
  EXPECT_EQ(RunProgram(kProbe, {"refuse"}).exit_code, 2);

  // The arguments join to "error 53", from which the probe takes the number 53. It reports the
  // error at step 7, hence "Line:7". After the answer No, "after" is never printed.
  ProcessOptions no;
  no.input = "n\n";
  auto ended = RunProgram(kProbe, {"error", "53"}, no);
  EXPECT_EQ(ended.exit_code, 1);
  EXPECT_EQ(ended.out, "before\n");
  EXPECT_EQ(ended.err, "Unhandled Error #53\nLine:7\nFile not found\nContinue? (y/n) ");

  // The report goes to standard error, so the screen keeps its column and "after" follows "before"
  // in the same row.
  ProcessOptions yes;
  yes.input = "yes\n";
  auto went_on = RunProgram(kProbe, {"error", "76"}, yes);
  EXPECT_EQ(went_on.exit_code, 1) << "an error was reported, whatever the answer";
  EXPECT_EQ(went_on.out, "beforeafter\n");

  ProcessOptions closed;
  closed.no_input = true;
  auto without = RunProgram(kProbe, {"error", "62"}, closed);
  EXPECT_EQ(without.exit_code, 1);
  EXPECT_EQ(without.out, "before\n") << "no standard input is No";

  // The probe lets std::bad_alloc escape, and the run still has to end with a message and a status
  // instead of an abort.
  auto oom = RunProgram(kProbe, {"oom"});
  EXPECT_EQ(oom.exit_code, 1);
  EXPECT_EQ(oom.err, "Critical Error\n");
}

// Starts the probe with `argument`, sends `signal` once the probe sleeps in its wait (behind its
// "ready", or behind the question for "wait-report") and gives the status, -N for signal N.
int StopWith(const std::string& argument, int signal) {
  RunningProgram run(kProbe, {argument});
  const bool report = argument == "wait-report";
  // Where system calls can't be observed, the shown text alone has to do as the sign that the
  // probe waits.
  const bool visible = SystemCallsVisible();
  // The probe's only call that sleeps behind its "ready" or the question is the wait itself.
  bool waiting = run.WaitUntil([&] {
    const std::string& shown = report ? run.err() : run.out();
    return shown.find(report ? "Continue? (y/n) " : "ready\n") != std::string::npos &&
           (!visible || AsleepInSystemCall(run.pid()));
  });
  if (!waiting) {
    ADD_FAILURE() << argument << ": the probe never came to its wait";
    return -1;
  }
  kill(run.pid(), signal);
  ProcessResult result = run.Wait();
  return result.signal != 0 ? -result.signal : result.exit_code;
}

// The expected values are positive: 128 + 2 for SIGINT, 128 + 15 for SIGTERM, 128 + 1 for SIGHUP.
// A probe killed by the signal itself would give -2, -15 or -1.
TEST(StartupTest, AStopSignalEndsTheRunWith128PlusItsNumber) {
  EXPECT_EQ(StopWith("wait", SIGINT), 130);
  EXPECT_EQ(StopWith("wait", SIGTERM), 143);
  EXPECT_EQ(StopWith("wait", SIGHUP), 129);
  EXPECT_EQ(StopWith("wait-report", SIGINT), 130) << "a signal ends the wait for an answer";
}

// 5000 marks fill 62 rows, so writes fail during the run and not just at its end. WIFEXITED also
// rules out a death by SIGPIPE. The child leaves with _exit when a call fails, so that it doesn't
// run the test program's exit handlers or flush its buffers a second time.
TEST(StartupTest, ALostScreenStopsNothing) {
  int status = 0;
  pid_t pid = fork();
  if (pid == 0) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) _exit(99);
    close(pipe_fds[0]);  // nobody reads: every write is a broken pipe
    dup2(pipe_fds[1], STDOUT_FILENO);
    execl(kProbe.c_str(), kProbe.c_str(), "dots", "5000", nullptr);
    _exit(127);
  }
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  pid = fork();
  if (pid == 0) {
    close(STDOUT_FILENO);
    execl(kProbe.c_str(), kProbe.c_str(), "dots", "5000", nullptr);
    _exit(127);
  }
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(StartupTest, OnATerminalTheScreenIsInColour) {
  ProcessOptions terminal;
  terminal.on_terminal = true;
  auto run = RunProgram(kProbe, {"hello"}, terminal);
  // Searches for the coloured text instead of comparing everything, because a terminal may turn
  // the line end into "\r\n".
  EXPECT_NE(run.out.find("\x1b[97;44m[hello]\x1b[0m"), std::string::npos) << run.out;
  auto piped = RunProgram(kProbe, {"hello"});
  EXPECT_EQ(piped.out, "[hello]\n");
}

}  // namespace
}  // namespace platform
