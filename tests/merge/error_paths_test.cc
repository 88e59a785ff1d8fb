// Every error a run can meet, with what a Yes or a No leaves behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "index_lines.h"
#include "support/bytes.h"
#include "whole_run.h"

namespace merge {
namespace {

using testing_support::Crlf;
using testing_support::Escaped;
using testing_support::FakeFileSystem;
using testing_support::Reports;
using testing_support::SameBytes;

// Sizes in bytes, for fault plans that count them one a call.
constexpr int kLineEnd = 2;                 // CR LF
constexpr int kLeadingLine = 3 + kLineEnd;  // "% a" with its line end
constexpr int kIndexText = 32;              // kApple3, kApple9 or kBerry4
constexpr int kIndexLine = kIndexText + kLineEnd;
static_assert(std::string_view(kApple3).size() == kIndexText &&
              std::string_view(kApple9).size() == kIndexText &&
              std::string_view(kBerry4).size() == kIndexText);

// One leading line and three entries, so a run writes four lines: step 34 once, step 85 for apple
// and for berry, step 94 for cherry. The second apple 9 is a repeat and is dropped.
const std::string kWorked =
    Crlf({"% sample index", kApple3, kApple9, kApple9, "1234567apple}\\leaderfill 12. \\par",
          kBerry4, "7654321berry)\\leaderfill 8. \\par", kCherry5});

TEST(ErrorPathsTest, WithoutIndexLineEachYesAddsAnEmptyLine) {
  auto run = RunPlexmer(std::string("% a\nb\n"), {true, true, false});
  // A read past the end leaves the leading line empty, unlike a failed read, which keeps the old
  // text. The two Yes answers write that empty line twice; the No to the third report ends the
  // run.
  EXPECT_TRUE(SameBytes("% a\r\nb\r\n\r\n\r\n", run.output));
  EXPECT_EQ(run.reports, (Reports{{62, 35}, {62, 35}, {62, 35}}));
  // Marks begin behind the first index line, and this input has none.
  EXPECT_EQ(run.screen, Marks(0));
  EXPECT_EQ(run.status, platform::kExitErrorReported);
}

TEST(ErrorPathsTest, AnEmptyInputIsPastItsEndAtTheFirstRead) {
  // Byte 26 ends the input, so the index line behind it is not seen and both inputs must behave
  // alike.
  for (std::string wk2 : {std::string(), std::string("\x1a") + kApple3 + "\r\n"}) {
    auto no = RunPlexmer(wk2, {false});
    EXPECT_TRUE(SameBytes("", no.output));
    EXPECT_EQ(no.reports, (Reports{{62, 29}}));
    auto yes = RunPlexmer(wk2, {true, false});
    EXPECT_TRUE(SameBytes("\r\n", yes.output));
    // The Yes at step 29 goes on with an empty leading line, which is written before step 35 meets
    // the end again.
    EXPECT_EQ(yes.reports, (Reports{{62, 29}, {62, 35}}));
    EXPECT_EQ(yes.status, platform::kExitErrorReported);
  }
}

TEST(ErrorPathsTest, AMissingInputStopsBeforeTheOutputOrLeavesFileOneClosed) {
  FakeFileSystem kept;
  kept.files["book.wk3"] = "old";
  auto no = RunPlexmer(kept, {false});
  // The No falls at step 27, ahead of the opening at step 28 that would cut the output, so the old
  // text survives.
  EXPECT_EQ(no.output, "old");
  EXPECT_EQ(no.reports, (Reports{{53, 27}}));
  EXPECT_EQ(no.status, platform::kExitErrorReported);

  FakeFileSystem cut;
  cut.files["book.wk3"] = "old";
  auto yes = RunPlexmer(cut, {true, true, false});
  EXPECT_TRUE(SameBytes("\r\n", yes.output)) << "cut at step 28, then one empty line for the Yes";
  EXPECT_EQ(yes.reports, (Reports{{53, 27}, {52, 29}, {52, 35}}));
}

TEST(ErrorPathsTest, FailedOpensGiveTheirErrorsAndLeaveTheFilesClosed) {
  struct Case {
    const char* what;
    int wk2_errno;  // 0: b.wk2 opens
    int wk3_errno;
    std::vector<bool> answers;
    Reports reports;
  };
  // EINVAL is reported as 53, ENOTDIR as 76, EACCES as 70 and ENXIO as 68. A later read or write
  // on a file that did not open gives 52. In the last case the input reads normally, so the four
  // lines of kWorked give four failed writes: one at 34, two at 85 and one at 94.
  const Case cases[] = {
      {"neither opens",
       EINVAL,
       EINVAL,
       {true, true, true, true, true, false},
       {{53, 27}, {53, 28}, {52, 29}, {52, 34}, {52, 35}, {52, 34}}},
      {"a missing folder", ENOTDIR, ENOTDIR, {true, true, false}, {{76, 27}, {76, 28}, {52, 29}}},
      {"a locked input", EACCES, 0, {false}, {{70, 27}}},
      {"a missing drive", ENXIO, 0, {false}, {{68, 27}}},
      {"a denied output, answered No", 0, EACCES, {false}, {{70, 28}}},
      {"a denied output: every write raises 52",
       0,
       EACCES,
       {true, true, true, true, true},
       {{70, 28}, {52, 34}, {52, 85}, {52, 85}, {52, 94}}},
  };
  for (const auto& c : cases) {
    FakeFileSystem system;
    // Both files exist, so the reports come from the planned errno and not from a missing file.
    system.files["book.wk2"] = kWorked;
    system.files["book.wk3"] = "old";
    if (c.wk2_errno != 0) system.open_errors["book.wk2"] = c.wk2_errno;
    if (c.wk3_errno != 0) system.open_errors["book.wk3"] = c.wk3_errno;
    auto run = RunPlexmer(system, c.answers);
    // The output keeps its text because the run either stops before step 28 or fails to open the
    // file there; a failed opening must not cut it.
    EXPECT_EQ(run.output, "old") << c.what;
    EXPECT_EQ(run.reports, c.reports) << c.what;
    // This holds for the last case too, where the answers are all Yes and the run reaches its end.
    EXPECT_EQ(run.status, platform::kExitErrorReported) << c.what;
  }
}

// Reads and writes of one byte each, so a fault plan counts bytes.
FakeFileSystem ByteByByte(const std::string& wk2) {
  FakeFileSystem system;
  system.files["book.wk2"] = wk2;
  system.read_block = 1;
  system.write_block = 1;
  return system;
}

TEST(ErrorPathsTest, AFailedReadKeepsTheOldLineAndLosesTheBytesReadBeforeIt) {
  struct Case {
    const char* what;
    std::string wk2;
    int fail_read_at;  // the byte whose read fails
    int error;
    Reports reports;
    std::string wk3;
    int marks;
  };
  const Case cases[] = {
      {"step 35 writes the old leading line again",
       Crlf({"% a", "% bc", kApple3}),
       kLeadingLine + 3,  // the "b" of "% bc"
       EIO,
       {{75, 35}},
       Crlf({"% a", "% a", "bc", kApple3}),
       0},
      {"step 56 in the first pass goes on with an empty new line",
       Crlf({kApple3, kBerry4}),
       kIndexLine + 2,  // the second byte of the berry line
       EIO,
       {{75, 56}},
       Crlf({kApple3, "", "234567berry}\\leaderfill 4. \\par"}),
       2},
      {"step 56 goes on with the old new line, dropped as a repeat",
       Crlf({kApple3, kApple9, kBerry4}),
       2 * kIndexLine + 2,  // the second byte of the berry line
       EACCES,
       {{70, 56}},
       Crlf({"1234567apple}\\leaderfill 3, 9. \\par", "234567berry}\\leaderfill 4. \\par"}),
       3},
  };
  for (const auto& c : cases) {
    FakeFileSystem system = ByteByByte(c.wk2);
    system.fail_read_at = c.fail_read_at;
    system.read_error = c.error;
    auto run = RunPlexmer(system, {true});
    EXPECT_EQ(run.reports, c.reports) << c.what;
    EXPECT_TRUE(SameBytes(c.wk3, run.output)) << c.what;
    EXPECT_EQ(run.screen, Marks(c.marks)) << c.what;
  }
}

// The reader's block is 128 KiB: a line that ends at its last byte is whole before the next
// block is read, and the look-ahead for the pair of its line end is the first read of that block.
// A read that fails there and goes on failing is an error of the next read, never an end.
TEST(ErrorPathsTest, AFailedReadBehindALineAtTheBlockEdgeIsAnErrorNotTheEnd) {
  constexpr size_t kBlock = 1 << 17;
  struct Case {
    const char* line_end;  // its last byte is the last of the first block
    const char* behind;    // what the second block starts with, ahead of the cherry line
  };
  const Case cases[] = {{"\r", "\n"}, {"\r\n", ""}, {"\n", ""}, {"\n", "\r"}};
  for (const auto& c : cases) {
    const std::string apple = std::string(kApple3) + "\r\n";
    const std::string berry_end = std::string("}\\leaderfill 4. \\par") + c.line_end;
    const std::string berry =
        "1234567berry" + std::string(kBlock - apple.size() - 12 - berry_end.size(), 'y');
    const std::string wk2 = apple + berry + berry_end + c.behind + kCherry5 + "\r\n";
    ASSERT_EQ(wk2.find(c.behind + std::string(kCherry5)), kBlock) << Escaped(c.line_end);
    // Reads: the open's (the first block), the look-ahead, the end test at step 55, step 56.
    FakeFileSystem failing;
    failing.files["book.wk2"] = wk2;
    failing.fail_read_at = 2;
    failing.failing_reads = 3;
    FakeFileSystem no = failing, yes = failing;
    auto ended = RunPlexmer(no, {false});
    EXPECT_EQ(ended.reports, (Reports{{75, 56}})) << Escaped(c.line_end);
    EXPECT_TRUE(SameBytes(Crlf({kApple3}), ended.output)) << Escaped(c.line_end);
    EXPECT_EQ(ended.status, platform::kExitErrorReported);

    // After a Yes the reads go on with the second block, past the rest of the berry line's end.
    auto went_on = RunPlexmer(yes, {true});
    EXPECT_EQ(went_on.reports, (Reports{{75, 56}})) << Escaped(c.line_end);
    EXPECT_TRUE(
        SameBytes(Crlf({kApple3, berry + "}\\leaderfill 4. \\par", kCherry5}), went_on.output))
        << Escaped(c.line_end);
  }
}

TEST(ErrorPathsTest, AFailedWriteTakesItsLineBackExceptOnADevice) {
  const std::string wk2 = Crlf({"% a", kApple3, kBerry4, kCherry5});
  const int apple_line_end = kLeadingLine + kIndexText + 1;  // the CR behind the apple line
  struct Case {
    const char* what;
    std::function<void(FakeFileSystem&)> fault;
    std::vector<bool> answers;
    Reports reports;
    std::string wk3;
  };
  const Case cases[] = {
      {"step 34, Yes",
       [](FakeFileSystem& s) { s.fail_write_at = 1; },
       {true},
       {{75, 34}},
       Crlf({kApple3, kBerry4, kCherry5})},
      {"step 85 loses the line end, Yes: the line is taken back",
       [&](FakeFileSystem& s) {
         s.fail_write_at = apple_line_end;
         s.write_error = EACCES;
       },
       {true},
       {{70, 85}},
       Crlf({"% a", kBerry4, kCherry5})},
      {"step 85 loses the line end on a device, which keeps the text",
       [&](FakeFileSystem& s) {
         s.devices.insert("book.wk3");
         s.fail_write_at = apple_line_end;
         s.write_error = EACCES;
       },
       {true},
       {{70, 85}},
       "% a\r\n" + std::string(kApple3) + Crlf({kBerry4, kCherry5})},
      {"step 85, No",
       [](FakeFileSystem& s) { s.disk_space = kLeadingLine; },
       {false},
       {{75, 85}},
       Crlf({"% a"})},
      {"step 94 on a full disk",
       [](FakeFileSystem& s) { s.disk_space = kLeadingLine + 2 * kIndexLine; },
       {true},
       {{75, 94}},
       Crlf({"% a", kApple3, kBerry4})},
  };
  for (const auto& c : cases) {
    FakeFileSystem system = ByteByByte(wk2);
    c.fault(system);
    auto run = RunPlexmer(system, c.answers);
    EXPECT_EQ(run.reports, c.reports) << c.what;
    EXPECT_TRUE(SameBytes(c.wk3, run.output)) << c.what;
    EXPECT_EQ(run.status, platform::kExitErrorReported) << c.what;
  }
}

}  // namespace
}  // namespace merge
