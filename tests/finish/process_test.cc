// The built program as a user runs it: screen on standard output, the error report on standard
// error answered from standard input, the exit status.
#include "support/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/without_root.h"

namespace finish {
namespace {

using testing_support::CanDropRoot;
using testing_support::FileExists;
using testing_support::ProcessOptions;
using testing_support::ReadFile;
using testing_support::ReportText;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

// Starts the built Ostrand as a child process on a base name in a temporary directory, then checks
// its screen, error text, exit status and the output file. The tests differ in the files they put
// there first and in what standard input answers.
const std::string kOstrand = OSTRAND_PATH;
const std::string kData = FINISH_DATA;

TEST(ProcessTest, WorkedIndex) {
  TempDir dir;
  std::filesystem::copy_file(kData + "/worked.wk3", dir.File("book.wk3"));
  auto run = RunProgram(kOstrand, {dir.File("book")});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "Ostrand: #0ABC\n");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(SameBytes(ReadFile(kData + "/worked.fyx"), ReadFile(dir.File("book.fyx"))));
}

TEST(ProcessTest, NoAnswerOrNoInputIsNo) {
  TempDir dir;
  for (bool closed : {false, true}) {
    ProcessOptions options;
    options.input = "n\n";
    options.no_input = closed;
    auto run = RunProgram(kOstrand, {dir.File("book")}, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "Ostrand: \n");
    // Only the start is compared, because what follows the question may differ between a typed n
    // and a closed input.
    EXPECT_EQ(run.err.substr(0, ReportText(53, 24, "File not found").size()),
              ReportText(53, 24, "File not found"));
    EXPECT_FALSE(FileExists(dir.File("book.fyx")));
  }
}

TEST(ProcessTest, YesAnswersGoOnAndTheStatusStays1) {
  TempDir dir;
  ProcessOptions options;
  // The first three answers all count as Yes: y passes the missing input, yes the failed step 31,
  // Y the failed step 32. The n then stops the second turn at step 31, so one turn has written its
  // empty line.
  options.input = "y\nyes\nY\nn\n";
  auto run = RunProgram(kOstrand, {dir.File("book")}, options);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, ReportText(53, 24, "File not found") +
                         ReportText(52, 31, "Bad file name or number") +
                         ReportText(52, 32, "Bad file name or number") +
                         ReportText(52, 31, "Bad file name or number"));
  EXPECT_TRUE(SameBytes("\r\n", ReadFile(dir.File("book.fyx"))));
}

TEST(ProcessTest, AReadOnlyOutputIsPermissionDenied) {
  TempDir dir;
  std::string ostrand = dir.CopyOfProgram(kOstrand);
  WriteFile(dir.File("book.wk3"), "x\r\n");
  WriteFile(dir.File("book.fyx"), "old");
  std::filesystem::permissions(dir.File("book.fyx"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
  ProcessOptions options;
  options.input = "n\n";
  // Root may write to a file whatever its permission bits say, so the open would succeed with that
  // privilege kept.
  options.without_root = true;
  if (!CanDropRoot()) GTEST_SKIP() << "root's privilege cannot be dropped here";
  auto run = RunProgram(ostrand, {dir.File("book")}, options);
  EXPECT_EQ(run.exit_code, 1);
  // Step 25 opens the output, so the input was opened without a report.
  EXPECT_EQ(run.err, ReportText(70, 25, "Permission denied"));
  // An open that is refused does not truncate, so the earlier content stays.
  EXPECT_EQ(ReadFile(dir.File("book.fyx")), "old");
}

}  // namespace
}  // namespace finish
