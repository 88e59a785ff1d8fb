// The frame of a run: banner, the opening of both files, the closing line.
#include <gtest/gtest.h>

#include <cerrno>

#include "finish/ostrand.h"
#include "support/bytes.h"
#include "support/in_process.h"
#include "whole_run.h"

namespace finish {
namespace {

using testing_support::Crlf;
using testing_support::FakeFileSystem;
using testing_support::Reports;
using testing_support::SameBytes;

// Runs Ostrand inside the test process on a fake file system, whose fields plant an open, read or
// space failure, and compares reports, screen, output and status. A report is a pair of error
// number and step. The bools answer the reports in turn, and No follows when they run out. This
// entry holds \leaderfill, so it brings a heading and a mark on the screen.
const std::string kEntry = "1234567apple}\\leaderfill 3. \\par";

TEST(MainSequenceTest, AnInputWithoutLinesGivesTheClosingLineAlone) {
  // The second input starts with byte 26, which ends the text, so abc is not copied. Its literal
  // is split because a, b and c would otherwise be read as hex digits of the escape.
  for (std::string wk3 : {std::string(), std::string("\x1a"
                                                     "abc\r\n")}) {
    auto result = RunOstrand(wk3);
    EXPECT_TRUE(SameBytes("\r\n", result.output));
    EXPECT_EQ(result.screen, "Ostrand: \n");
    EXPECT_EQ(result.status, platform::kExitSuccess);
  }
}

TEST(MainSequenceTest, AnEarlierOutputIsCutBeforeTheFirstLineIsRead) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({"new"});
  system.files["book.fyx"] = "old";
  system.fail_read_at = 2;  // the first read after the open's own
  // Two bytes do not complete the first line, so a second read is needed and fails at step 32,
  // with the output already cut.
  system.read_block = 2;
  auto result = RunOstrand(system, {false});
  EXPECT_EQ(result.reports, (Reports{{75, 32}}));
  EXPECT_TRUE(result.has_output);
  EXPECT_TRUE(SameBytes("", result.output));
}

TEST(MainSequenceTest, MissingInputAnsweredNoLeavesAnEarlierOutputAlone) {
  FakeFileSystem system;
  system.files["book.fyx"] = "old";
  auto result = RunOstrand(system, {false});
  EXPECT_EQ(result.reports, (Reports{{53, 24}}));
  // The run ends at step 24, before the output is opened at step 25.
  EXPECT_EQ(result.output, "old");
  EXPECT_EQ(result.status, platform::kExitErrorReported);
}

TEST(MainSequenceTest, MissingInputAnsweredYesAsksTwiceAndAddsAnEmptyLineEachTurn) {
  FakeFileSystem system;
  system.files["book.fyx"] = "old";
  auto result = RunOstrand(system, {true, true, true, true, true, false});
  // The first Yes passes the open, the next four carry two turns through steps 31 and 32, and the
  // No ends the third turn before it writes its line.
  EXPECT_EQ(result.reports, (Reports{{53, 24}, {52, 31}, {52, 32}, {52, 31}, {52, 32}, {52, 31}}));
  EXPECT_TRUE(SameBytes("\r\n\r\n", result.output)) << "two turns, no closing line";
  EXPECT_EQ(result.status, platform::kExitErrorReported);
}

TEST(MainSequenceTest, OpenErrorsOfTheInputAreReportedAtStep24) {
  struct Case {
    int error;
    Reports reports;
  } cases[] = {
      {ENOENT, (Reports{{53, 24}})}, {ENOTDIR, (Reports{{76, 24}})}, {EACCES, (Reports{{70, 24}})}};
  for (const auto& c : cases) {
    FakeFileSystem system;
    system.files["book.wk3"] = Crlf({kEntry});
    system.open_errors["book.wk3"] = c.error;
    EXPECT_EQ(RunOstrand(system).reports, c.reports);
  }
  // Here the open itself succeeds and its first read fails; the report still names step 24, not
  // the reading step 32.
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({kEntry});
  system.fail_read_at = 1;  // the open's read of the first byte
  EXPECT_EQ(RunOstrand(system).reports, (Reports{{75, 24}}));
}

TEST(MainSequenceTest, OutputNotOpenedAnsweredNoReadsNothing) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({kEntry});
  system.open_errors["book.fyx"] = EACCES;
  auto result = RunOstrand(system, {false});
  EXPECT_EQ(result.reports, (Reports{{70, 25}}));
  EXPECT_EQ(result.screen, "Ostrand: \n") << "no heading mark: the loop never ran";
  EXPECT_FALSE(result.has_output);
}

TEST(MainSequenceTest, OutputNotOpenedAnsweredYesFailsEveryWriteButRunsEveryStep) {
  FakeFileSystem system;
  // The last line has 85 characters and breaks at its blank in column 76: one piece fails at step
  // 86, its rest at 91. The second entry fails at 91 alone, as its heading is not tried again.
  system.files["book.wk3"] = Crlf({kEntry, kEntry, std::string(75, 'x') + " long line"});
  system.open_errors["book.fyx"] = EACCES;
  auto result = RunOstrand(system, std::vector<bool>(20, true));
  EXPECT_EQ(
      result.reports,
      (Reports{{70, 25}, {52, 70}, {52, 71}, {52, 91}, {52, 91}, {52, 86}, {52, 91}, {52, 96}}));
  EXPECT_EQ(result.screen, "Ostrand: A\n") << "the heading counts as written";
  EXPECT_FALSE(result.has_output);
  EXPECT_EQ(result.status, platform::kExitErrorReported);
}

TEST(MainSequenceTest, AFailedClosingLineEndsTheRunEitherWay) {
  const std::string body = Crlf({"x"});
  for (bool answer : {true, false}) {
    FakeFileSystem system;
    system.files["book.wk3"] = body;
    // The three bytes of the body fit exactly, leaving no room for the closing CR LF.
    system.disk_space = static_cast<long>(body.size());
    auto result = RunOstrand(system, {answer});
    EXPECT_EQ(result.reports, (Reports{{75, 96}}));
    EXPECT_TRUE(SameBytes(body, result.output));
    EXPECT_EQ(result.status, platform::kExitErrorReported);
  }
}

}  // namespace
}  // namespace finish
