/*
 * Drives the console error report through real pipes and a temporary file, and then the Runner
 * that asks it. For most reports the answers are waiting before Ask is called and the shown text
 * is collected afterwards, all in one thread. A descriptor of -1 stands for no input or no output.
 * The Runner goes on after an error with AlwaysYes and ends with a console report that has no
 * input.
 */
#include "platform/error_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/signals.h"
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

TEST(ErrorReportTest, ShowsNumberStepAndMessage) {
  Asked asked = AskWith("y\n", ErrorCode::kPastEnd, 35);
  EXPECT_TRUE(asked.yes);
  EXPECT_EQ(asked.shown, "Unhandled Error #62\nLine:35\nInput past end of file\nContinue? (y/n) ");
}

TEST(ErrorReportTest, ReadsOneAnswerPerLineAndAsksAgainOnAnythingElse) {
  // Case, blanks around the word and a CR before the line end do not matter, and the last answer
  // needs no line end. When input runs out without a valid answer, as after "maybe", the result is
  // No.
  const std::pair<const char*, bool> cases[] = {
      {"y\n", true},   {"Y\n", true},      {"yes\n", true},        {"YeS\r\n", true},
      {" y \n", true}, {"y", true},        {"n\n", false},         {"NO\n", false},
      {"", false},     {"maybe\n", false}, {"maybe\nyes\n", true}, {"\n\nn\n", false},
  };
  for (auto [answers, yes] : cases) {
    EXPECT_EQ(AskWith(answers).yes, yes) << "answers \"" << answers << "\"";
  }
  // Only the question is repeated after an unusable answer; number, step and message are shown
  // once.
  Asked twice = AskWith("maybe\ny\n");
  EXPECT_EQ(twice.shown,
            "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) Continue? (y/n) ");
}

TEST(ErrorReportTest, AnAnswerLineOfOver4KiBAsksAgain) {
  // The limit counts the bytes before the line end: 4095 blanks and a y make 4096 and still count,
  // while one more blank before the y makes 4097 and the line is refused, so the n of the next
  // line decides.
  const std::string limit(ConsoleErrorReport::kLongestAnswer - 1, ' ');
  EXPECT_TRUE(AskWith(limit + "y\n").yes) << "4 KiB is still an answer";
  Asked over = AskWith(limit + " y\nn\n");
  EXPECT_FALSE(over.yes);
  EXPECT_EQ(over.shown,
            "Unhandled Error #53\nLine:27\nFile not found\nContinue? (y/n) Continue? (y/n) ");
  EXPECT_TRUE(AskWith(std::string(20000, 'y') + "\ny\n").yes) << "the rest of a long line goes";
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
