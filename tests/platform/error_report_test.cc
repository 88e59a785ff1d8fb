#include "platform/error_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "support/proc_info.h"
#include "support/running_program.h"
#include "support/screen_double.h"

namespace platform {
namespace {

// The outcome of one report: the answer it gave and all it wrote, the repeated questions included.
struct Asked {
  bool yes;
  std::string shown;
};

// Shows one report with `answers` waiting on its input.
Asked AskWith(const std::string& answers, ErrorCode code = ErrorCode::kFileNotFound,
              int step = 27) {
  int in[2], out[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  // Nobody reads the pipe yet, so the answers must fit into its buffer, or this write would block
  // for good.
  EXPECT_EQ(write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  // With the write end closed, the report meets the end of input after the last answer. If it
  // stayed open, the case with no answer at all would wait for ever.
  close(in[1]);
  ConsoleErrorReport report(in[0], out[1]);
  bool yes = report.Ask(code, step);
  // The loop below ends when read returns 0, which happens only once no write end of the pipe is
  // open.
  close(out[1]);
  close(in[0]);
  std::string shown;
  char buffer[4096];
  ssize_t got;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0) shown.append(buffer, got);
  close(out[0]);
  return {yes, shown};
}

// The same from a file, which the report reads in blocks; true for Yes.
bool AskFromFile(const std::string& answers) {
  FILE* file = tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return false;
  int fd = fileno(file);
  EXPECT_EQ(write(fd, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  EXPECT_EQ(lseek(fd, 0, SEEK_SET), 0);
  ConsoleErrorReport report(fd, -1);
  bool yes = report.Ask(ErrorCode::kFileNotFound, 27);
  fclose(file);
  return yes;
}

TEST(ErrorReportTest, ShowsNumberStepAndMessage) {
  Asked asked = AskWith("y\n", ErrorCode::kPastEnd, 35);
  EXPECT_TRUE(asked.yes);
  EXPECT_EQ(asked.shown, "Unhandled Error #62\nLine:35\nInput past end of file\nContinue? (y/n) ");
}

TEST(ErrorReportTest, ReadsOneAnswerPerLineAndAsksAgainOnAnythingElse) {
  const std::pair<const char*, bool> cases[] = {
      {"y\n", true},   {"Y\n", true},      {"yes\n", true},        {"YeS\r\n", true},
      {" y \n", true}, {"y", true},        {"n\n", false},         {"NO\n", false},
      {"", false},     {"maybe\n", false}, {"maybe\nyes\n", true}, {"\n\nn\n", false},
      {"\ry\n", true},
  };
  for (auto [answers, yes] : cases) {
    EXPECT_EQ(AskWith(answers).yes, yes) << "answers \"" << answers << "\"";
  }
  Asked twice = AskWith("maybe\ny\n");
  EXPECT_EQ(twice.shown,
            "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) Continue? (y/n) ");
}

TEST(ErrorReportTest, AnAnswerLineOfOver4KiBAsksAgain) {
  const std::string limit(ConsoleErrorReport::kLongestAnswer - 1, ' ');
  EXPECT_TRUE(AskWith(limit + "y\n").yes) << "4 KiB is still an answer";
  Asked over = AskWith(limit + " y\nn\n");
  EXPECT_FALSE(over.yes);
  EXPECT_EQ(over.shown,
            "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) Continue? (y/n) ");
  EXPECT_TRUE(AskWith(std::string(20000, 'y') + "\ny\n").yes) << "the rest of a long line goes";
  // A line whose first 4 KiB would be a Yes is still too long; a file is read in blocks of
  // 4 KiB, a pipe a byte at a time.
  for (const std::string& behind : {std::string(" "), std::string("x"), std::string(5000, ' ')}) {
    const std::string answers = "y" + limit + behind + "\nn\n";
    Asked piped = AskWith(answers);
    EXPECT_FALSE(piped.yes) << behind.size() << " bytes behind";
    EXPECT_EQ(piped.shown,
              "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) Continue? (y/n) ");
    EXPECT_FALSE(AskFromFile(answers)) << behind.size() << " bytes behind";
  }
}

TEST(ErrorReportTest, EachAnswerTakesOnlyItsOwnLine) {
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  // The first Ask uses up "maybe" and "y". If it took more from the pipe than that, the second
  // would miss its n, since a pipe cannot be set back.
  ASSERT_EQ(write(in[1], "maybe\ny\nn\n", 10), 10);
  close(in[1]);
  ConsoleErrorReport piped(in[0], -1);
  EXPECT_TRUE(piped.Ask(ErrorCode::kFileNotFound, 27));
  EXPECT_FALSE(piped.Ask(ErrorCode::kFileNotFound, 27));
  close(in[0]);

  // A file is read in blocks and set back to the end of the answer.
  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  int fd = fileno(file);
  ASSERT_EQ(write(fd, "maybe\ny\nrest", 12), 12);
  // Writing has left the offset at the end of the file, where the report would find no answer.
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  ConsoleErrorReport from_file(fd, -1);
  EXPECT_TRUE(from_file.Ask(ErrorCode::kFileNotFound, 27));
  // "maybe" with its line end is 6 bytes and "y" with its own is 2, so the next reader of the file
  // starts at offset 8, on "rest".
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 8);
  fclose(file);
}

int woken = -1;  // the child's end of the pipe that tells the test its wait woke

// Waits until `pid` sleeps inside a system call; false once it ended (its status then in
// `status`) or the patience ran out.
bool UntilAsleep(pid_t pid, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + testing_support::kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    if (testing_support::AsleepInSystemCall(pid)) return true;
    usleep(1000);
  }
  return false;
}

// A signal that is no stop wakes the wait with nothing to read; a non-blocking input then fails
// with EAGAIN, which is no answer, so the report waits again and takes the answer that comes.
TEST(ErrorReportTest, ANonBlockingInputThatHasNothingYetIsWaitedFor) {
  if (!testing_support::SystemCallsVisible()) GTEST_SKIP() << "/proc does not show the wait";
  signal(SIGPIPE, SIG_IGN);
  int in[2], wake[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(wake), 0);
  ASSERT_EQ(fcntl(in[0], F_SETFL, O_NONBLOCK), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(std::chrono::duration_cast<std::chrono::seconds>(testing_support::kPatience).count());
    close(in[1]);
    woken = wake[1];
    struct sigaction action = {};
    action.sa_handler = [](int) { (void)!write(woken, "w", 1); };
    sigaction(SIGUSR1, &action, nullptr);
    sigset_t wake_signal;  // let through whatever mask the suite inherited
    sigemptyset(&wake_signal);
    sigaddset(&wake_signal, SIGUSR1);
    sigprocmask(SIG_UNBLOCK, &wake_signal, nullptr);
    ConsoleErrorReport report(in[0], -1);
    _exit(report.Ask(ErrorCode::kFileNotFound, 27) ? 10 : 11);
  }
  close(in[0]);
  close(wake[1]);
  int status = -1;
  // The report writes only to a closed descriptor: where it sleeps, it waits for the answer.
  if (UntilAsleep(pid, status)) {
    kill(pid, SIGUSR1);
    char c;
    EXPECT_EQ(read(wake[0], &c, 1), 1) << "the signal never reached the wait";
    if (UntilAsleep(pid, status)) {
      EXPECT_EQ(write(in[1], "y\n", 2), 2);
    }
  }
  close(in[1]);
  close(wake[0]);
  if (status == -1) waitpid(pid, &status, 0);  // the child's alarm bounds it
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 10)
      << "status " << status << " (exit 11: the EAGAIN was taken for No)";
}

TEST(ErrorReportTest, OnTheScreensTerminalTheReportStartsOnARowOfItsOwn) {
  testing_support::CapturedOutput unread;
  Screen screen(unread, true);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  // Without input each Ask returns at once, so the three reports show only how the screen's cursor
  // matters: at column 1, behind "Plexmer: ", and at column 1 again after a line end.
  ConsoleErrorReport report(-1, out[1], &screen);
  report.Ask(ErrorCode::kFileNotFound, 27);
  screen.Print("Plexmer: ", false);
  report.Ask(ErrorCode::kFileNotFound, 27);
  screen.Print("x", true);
  report.Ask(ErrorCode::kFileNotFound, 27);
  close(out[1]);
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
  close(out[0]);
  // The question is followed by a line end here, which the reports without a Screen in the tests
  // above do not have.
  const std::string one = "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) \n";
  EXPECT_EQ(shown, one + "\n" + one + one) << "a line end only where the cursor is not at column 1";
}

TEST(ErrorReportTest, NoInputAtAllIsNo) {
  ConsoleErrorReport report(-1, -1);
  EXPECT_FALSE(report.Ask(ErrorCode::kBadFileNumber, 29));
}

// Lets a run go on after every error and keeps the last report as a pair of error number and step.
class AlwaysYes : public ErrorReport {
 public:
  bool Ask(ErrorCode code, int step) override {
    last = {Number(code), step};
    return true;
  }
  std::pair<int, int> last{0, 0};
};

TEST(RunnerTest, ReportsErrorsAndEndsOnNoOrStop) {
  testing_support::CapturedOutput out;
  Screen screen(out, false);
  AlwaysYes yes;
  Runner run(yes, screen);
  // A step without an error code reports nothing and leaves the status at success.
  run.Step(10);
  EXPECT_EQ(run.status(), kExitSuccess);
  run.Step(56, ErrorCode::kAccessError);
  EXPECT_EQ(yes.last, std::make_pair(75, 56));
  EXPECT_EQ(run.status(), kExitErrorReported) << "a report shown is a failure, whatever the answer";

  // No input means No, and on No the Runner leaves the step by throwing RunEnds, so nothing after
  // the step is done.
  ConsoleErrorReport no(-1, -1);
  Runner ended(no, screen);
  EXPECT_THROW(ended.Step(27, ErrorCode::kFileNotFound), RunEnds);

  // The stop flag is the process's own, so it is raised in a child. The first signal decides.
  EXPECT_EXIT(
      {
        RequestStop(SIGTERM);
        RequestStop(SIGINT);
        _exit(StopSignal());
      },
      ::testing::ExitedWithCode(SIGTERM), "");
  EXPECT_EXIT(
      {
        RequestStop(15);
        try {
          // This step carries no error and its report would say yes, so only the raised stop flag
          // can make it throw. If it did not, the child would exit with 0 and fail the test.
          run.Step(57);
        } catch (const RunEnds&) {
          _exit(StopSignal());
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(15), "");
}

}  // namespace
}  // namespace platform
