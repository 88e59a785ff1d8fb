#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/fake_file_system.h"

namespace platform {
namespace {

using testing_support::Escaped;
using testing_support::FakeFileSystem;
using testing_support::SameBytes;

// Reads the whole file the way the programs' loops do: the end test before every read.
std::vector<std::string> ReadAll(FakeFileSystem& system, const std::string& bytes) {
  system.files["in"] = bytes;
  TextFiles files(system);
  EXPECT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  std::vector<std::string> lines;
  bool at_end = false;
  while (files.AtEnd(1, at_end) == ErrorCode::kNone && !at_end) {
    std::string line;
    EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
    lines.push_back(line);
  }
  std::string after = "kept";
  EXPECT_EQ(files.ReadLine(1, after), ErrorCode::kPastEnd);
  EXPECT_EQ(after, "");
  return lines;
}

struct LineCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextFileTest, SplitsLinesByEveryLineEndAndStopsAtByte26) {
  const LineCase cases[] = {
      {"", {}},
      {"\x1a", {}},
      {"\x1a"
       "abc\r\n",
       {}},
      {"x\r\ny", {"x", "y"}},
      {"x\ny", {"x", "y"}},
      {"x\ry", {"x", "y"}},
      {"x\n\ry", {"x", "y"}},
      {"x\r\n\ry", {"x", "", "y"}},
      {"x\n\ny", {"x", "", "y"}},
      {"x\r\ry", {"x", "", "y"}},
      {"x\n\r\n\ry\r\n", {"x", "", "y"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"abc\r\n\x1a"
       "def\r\n",
       {"abc"}},
      {"ab\x1a"
       "cd",
       {"ab"}},
      {"ab\r\x1a\n", {"ab"}},
      {"last", {"last"}},
      {std::string("a\0b\t\xe9\xff", 6) + "\r\n", {std::string("a\0b\t\xe9\xff", 6)}},
  };
  for (size_t block : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
    for (const auto& c : cases) {
      FakeFileSystem system;
      system.read_block = block;
      EXPECT_EQ(ReadAll(system, c.bytes), c.lines)
          << "input \"" << Escaped(c.bytes) << "\", blocks of " << block;
    }
  }
}

TEST(TextFileTest, LongLinesCrossBlocksWhole) {
  std::string line(300000, 'x');
  line[123456] = '\xe9';
  FakeFileSystem system;
  EXPECT_EQ(ReadAll(system, line + "\r\n" + line), (std::vector<std::string>{line, line}));
}

TEST(TextFileTest, EndTestIsTrueWhenOnlyByte26FollowsTheLastLineEnd) {
  FakeFileSystem system;
  system.files["in"] = "a\r\n\x1a";
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  bool at_end = true;
  EXPECT_EQ(files.AtEnd(1, at_end), ErrorCode::kNone);
  EXPECT_FALSE(at_end);
  std::string line;
  EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
  EXPECT_EQ(files.AtEnd(1, at_end), ErrorCode::kNone);
  EXPECT_TRUE(at_end);
}

TEST(TextFileTest, FailedReadKeepsTheTargetAndLosesThePartRead) {
  for (auto [error, code] :
       {std::pair{EIO, ErrorCode::kAccessError}, std::pair{EACCES, ErrorCode::kPermissionDenied}}) {
    FakeFileSystem system;
    system.files["in"] = "first\r\nsecond line\r\nthird\r\n";
    system.read_block = 10;  // reads: "first\r\nsec", "ond line\r\n", "third\r\n"
    system.fail_read_at = 2;
    system.read_error = error;
    TextFiles files(system);
    ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
    std::string line;
    ASSERT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(files.ReadLine(1, line), code);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
    EXPECT_EQ(line, "ond line") << "the read goes on where the failed one stopped";
  }
}

TEST(TextFileTest, InterruptedCallsAreRetried) {
  FakeFileSystem system;
  system.files["in"] = "a\r\nb";
  system.eintr_reads = 3;
  system.eintr_writes = 3;
  system.read_block = 1;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  std::string line;
  EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
  EXPECT_EQ(line, "a");
  EXPECT_EQ(files.WriteLine(2, line), ErrorCode::kNone);
  EXPECT_TRUE(SameBytes("a\r\n", system.files["out"]));
}

TEST(TextFileTest, WritesLinesAndTextsStraightThrough) {
  FakeFileSystem system;
  system.write_block = 1;  // short writes are carried on
  TextFiles files(system);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  EXPECT_EQ(files.WriteLine(2, "abc"), ErrorCode::kNone);
  EXPECT_TRUE(SameBytes("abc\r\n", system.files["out"])) << "written at once, no buffer";
  EXPECT_EQ(files.WriteLine(2, ""), ErrorCode::kNone);
  EXPECT_EQ(files.WriteText(2, "x"), ErrorCode::kNone);
  EXPECT_EQ(files.WriteText(2, std::string("\0\xe9", 2)), ErrorCode::kNone);
  EXPECT_EQ(files.WriteLine(2, "y"), ErrorCode::kNone);
  EXPECT_TRUE(SameBytes(std::string("abc\r\n\r\nx\0\xe9y\r\n", 13), system.files["out"]));
}

TEST(TextFileTest, OpenForWritingCutsAnExistingFile) {
  FakeFileSystem system;
  system.files["out"] = "old contents";
  TextFiles files(system);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  EXPECT_EQ(system.files["out"], "");
}

TEST(TextFileTest, FailedWriteBeforeTheTextWritesNothingAndAfterItLeavesTheText) {
  for (auto [error, code] : {std::pair{ENOSPC, ErrorCode::kAccessError},
                             std::pair{EACCES, ErrorCode::kPermissionDenied}}) {
    FakeFileSystem system;
    system.fail_write_at = 2;
    system.write_error = error;
    TextFiles files(system);
    ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
    EXPECT_EQ(files.WriteLine(2, "one"), ErrorCode::kNone);
    EXPECT_EQ(files.WriteLine(2, "two"), code);
    EXPECT_EQ(files.WriteLine(2, "three"), ErrorCode::kNone);
    EXPECT_TRUE(SameBytes("one\r\nthree\r\n", system.files["out"]));
  }
  FakeFileSystem system;
  system.write_block = 3;  // the text goes in one call, the line end in the next
  system.fail_write_at = 2;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  EXPECT_EQ(files.WriteLine(2, "abc"), ErrorCode::kAccessError);
  EXPECT_EQ(files.WriteLine(2, "d"), ErrorCode::kNone);
  EXPECT_TRUE(SameBytes("abcd\r\n", system.files["out"])) << "the next line follows on";
}

TEST(TextFileTest, FullDiskAtEveryByteKeepsExactlyThePrefixThatFits) {
  const std::vector<std::string> lines = {"% leading", "", "1234567apple}\\leaderfill 3. \\par"};
  std::string whole;
  for (const auto& line : lines) whole += line + "\r\n";
  for (long space = 0; space <= static_cast<long>(whole.size()); ++space) {
    FakeFileSystem system;
    system.disk_space = space;
    TextFiles files(system);
    ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
    bool failed = false;
    for (const auto& line : lines) {
      ErrorCode error = files.WriteLine(2, line);
      if (error != ErrorCode::kNone) {
        EXPECT_EQ(error, ErrorCode::kAccessError);
        failed = true;
        break;
      }
    }
    EXPECT_EQ(failed, space < static_cast<long>(whole.size())) << "space " << space;
    EXPECT_TRUE(SameBytes(whole.substr(0, space), system.files["out"])) << "space " << space;
  }
}

TEST(TextFileTest, AFileThatFailedToOpenStaysClosed) {
  FakeFileSystem system;
  TextFiles files(system);
  EXPECT_EQ(files.OpenForReading(1, "missing"), ErrorCode::kFileNotFound);
  system.open_errors["locked"] = EACCES;
  EXPECT_EQ(files.OpenForWriting(2, "locked"), ErrorCode::kPermissionDenied);
  EXPECT_EQ(system.files.count("locked"), 0u);
  std::string line = "kept";
  bool at_end = true;
  EXPECT_EQ(files.AtEnd(1, at_end), ErrorCode::kBadFileNumber);
  EXPECT_FALSE(at_end) << "a closed file counts as not at its end";
  EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kBadFileNumber);
  EXPECT_EQ(line, "kept");
  EXPECT_EQ(files.WriteLine(2, "x"), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.WriteText(2, "x"), ErrorCode::kBadFileNumber);
  EXPECT_EQ(system.read_calls + system.write_calls, 0);
  EXPECT_EQ(files.ReadLine(3, line), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.WriteLine(0, "x"), ErrorCode::kBadFileNumber);
}

TEST(TextFileTest, WrongDirectionIsABadFileNumber) {
  FakeFileSystem system;
  system.files["in"] = "a\r\n";
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  std::string line;
  bool at_end;
  EXPECT_EQ(files.WriteLine(1, "x"), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.ReadLine(2, line), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.AtEnd(2, at_end), ErrorCode::kBadFileNumber);
  EXPECT_EQ(system.files["in"], "a\r\n");
}

TEST(TextFileTest, FailedFirstByteFailsTheOpen) {
  for (auto [error, code] :
       {std::pair{EISDIR, ErrorCode::kAccessError}, std::pair{EIO, ErrorCode::kAccessError},
        std::pair{EACCES, ErrorCode::kPermissionDenied}}) {
    FakeFileSystem system;
    system.files["in"] = "a\r\n";
    system.fail_read_at = 1;
    system.read_error = error;
    TextFiles files(system);
    EXPECT_EQ(files.OpenForReading(1, "in"), code);
    std::string line;
    EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kBadFileNumber);
  }
}

}  // namespace
}  // namespace platform
