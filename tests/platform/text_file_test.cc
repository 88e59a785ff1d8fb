/*
 * Checks TextFiles, which reads and writes lines through numbered files, against a FakeFileSystem
 * held in memory. A test puts bytes into the fake, sets block sizes, failing calls, interruptions
 * or a disk limit, opens number 1 for reading or number 2 for writing, and compares error codes,
 * lines and file contents. Reading is tested in two forms: ReadLine copies into a string,
 * ReadLineView gives a view. The forms differ on failure, since a failed copy keeps its target and
 * a failed view empties it. Stop tests also set a flag that belongs to the whole process and must
 * be cleared afterwards.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signals.h"
#include "support/bytes.h"
#include "support/fake_file_system.h"

namespace platform {
namespace {

using testing_support::Escaped;
using testing_support::FakeFileSystem;
using testing_support::SameBytes;

// Chooses the form of reading in ReadAll, so that the same input can be held against the same
// expected lines in both.
enum class Read { kCopy, kView };

// Reads the whole file the way the programs' loops do: the end test before every read.
std::vector<std::string> ReadAll(FakeFileSystem& system, const std::string& bytes,
                                 Read read = Read::kCopy) {
  system.files["in"] = bytes;
  TextFiles files(system);
  EXPECT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  std::vector<std::string> lines;
  bool at_end = false;
  // An error from the end test also ends the loop. The check for kPastEnd below then tells a real
  // end from a failure.
  while (files.AtEnd(1, at_end) == ErrorCode::kNone && !at_end) {
    if (read == Read::kView) {
      // Starts with text that is no expected line, so a call that succeeds without setting the
      // view shows up in the result.
      std::string_view line = "before";
      EXPECT_EQ(files.ReadLineView(1, line), ErrorCode::kNone);
      // Copies the bytes at once. A view owns nothing, and the next call on the file may replace
      // what it points to.
      lines.emplace_back(line);
    } else {
      std::string line;
      EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
      lines.push_back(line);
    }
  }
  // Reading past the end empties the target in both forms, unlike a failed read, after which
  // ReadLine leaves the old text in place.
  if (read == Read::kView) {
    std::string_view after = "kept";
    EXPECT_EQ(files.ReadLineView(1, after), ErrorCode::kPastEnd);
    EXPECT_EQ(after, "");
  } else {
    std::string after = "kept";
    EXPECT_EQ(files.ReadLine(1, after), ErrorCode::kPastEnd);
    EXPECT_EQ(after, "");
  }
  return lines;
}

// An input file and the lines expected from it. An empty list means that the file is at its end
// from the start.
struct LineCase {
  std::string bytes;
  std::vector<std::string> lines;
};

// "\r\n" and "\n\r" each count as one line end, while a repeated "\r\r" or "\n\n" counts as two.
// "x\r\n\ry" is therefore "x", the pair, an empty line ended by the single "\r", and "y". Byte 26
// hides all that follows it, even the second byte of a pair, as in "ab\r\x1a\n".
TEST(TextFileTest, SplitsLinesByEveryLineEndAndStopsAtByte26) {
  // Some literals are split after "\x1a" because a hex escape takes in every hex digit that
  // follows. Unsplit, the "abc" behind it would become part of the number.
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
  // Small blocks put line ends, and the second byte of a pair, on the edge of a block, where a
  // viewed line must not be overwritten by the look-ahead.
  for (Read read : {Read::kCopy, Read::kView}) {
    // With blocks of one byte the two bytes of a pair arrive in separate reads, so the reader has
    // to look into the next block before it knows whether a line end is complete.
    for (size_t block : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
      for (const auto& c : cases) {
        FakeFileSystem system;
        system.read_block = block;
        EXPECT_EQ(ReadAll(system, c.bytes, read), c.lines)
            << "input \"" << Escaped(c.bytes) << "\", blocks of " << block
            << (read == Read::kView ? ", viewed" : "");
      }
    }
  }
}

// No block size is set in the fake, so the reader's own block decides where these lines of 300000
// bytes are cut. The odd byte at place 123456 would show a part that was lost, doubled or moved.
TEST(TextFileTest, LongLinesCrossBlocksWhole) {
  std::string line(300000, 'x');
  line[123456] = '\xe9';
  for (Read read : {Read::kCopy, Read::kView}) {
    FakeFileSystem system;
    EXPECT_EQ(ReadAll(system, line + "\r\n" + line + "\n\rshort\r", read),
              (std::vector<std::string>{line, line, "short"}));
  }
}

// Lines that end near the edge of the reader's own block, copied and viewed in turn, so that a
// view follows a copy across the edge and the other way round.
TEST(TextFileTest, ViewsAndCopiesTakeTurnsAcrossBlocks) {
  std::string bytes;
  std::vector<std::string> expected;
  // Neighbouring lines differ in length and letter: "a", "bb", "ccc" and so on, up to 97 bytes. No
  // line is empty, so the "\n" of one line never meets the "\r" of a later one to form a pair.
  for (int i = 0; bytes.size() < 3 * (1 << 17); ++i) {
    expected.push_back(
        std::string(static_cast<size_t>(i % 97 + 1), static_cast<char>('a' + i % 26)));
    bytes += expected.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  }
  FakeFileSystem system;
  system.files["in"] = bytes;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Even lines are viewed and odd ones copied. Each view is compared before the next call on the
    // file.
    if (i % 2 == 0) {
      std::string_view line;
      ASSERT_EQ(files.ReadLineView(1, line), ErrorCode::kNone) << i;
      ASSERT_EQ(line, expected[i]) << i;
    } else {
      std::string line;
      ASSERT_EQ(files.ReadLine(1, line), ErrorCode::kNone) << i;
      ASSERT_EQ(line, expected[i]) << i;
    }
  }
  std::string_view after = "kept";
  EXPECT_EQ(files.ReadLineView(1, after), ErrorCode::kPastEnd);
  EXPECT_EQ(after, "");
}

// The reader scans what is left of its block sixteen bytes at a time: every file up to three scan
// blocks long, in one block and in blocks one byte short of it, with one line end of each kind at
// every place, among bytes up to 26 that end nothing and bytes above 127.
TEST(TextFileTest, FindsALineEndAtEveryPlaceOfEveryLength) {
  // Holds no line end and no byte 26, but both neighbours of 26, which are 25 and 27. The length
  // is given because the second byte is zero and would end a plain literal.
  const std::string fill("x\0\t\x19\x1b\xe9", 6);
  const std::string ends[] = {"\r", "\n", "\r\n", "\n\r", "\x1a"};
  for (size_t length = 1; length <= 48; ++length) {
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i) text[i] = fill[i % fill.size()];
    for (const std::string& end : ends) {
      // The end replaces as many bytes as it has itself, so the file keeps its length and every
      // place up to the last fitting one is tried.
      for (size_t at = 0; at + end.size() <= length; ++at) {
        std::string file = text;
        file.replace(at, end.size(), end);
        std::vector<std::string> expected;
        const std::string rest = text.substr(at + end.size());
        // Byte 26 ends the file, not a line: the text before it counts as a line only if there is
        // some. A real line end always completes a line, even an empty one, and the rest is a
        // further line only if it isn't empty. With "\r\n" at place 1 of 3 bytes the result is
        // just "x".
        if (end == "\x1a") {
          if (at > 0) expected = {text.substr(0, at)};
        } else {
          expected = {text.substr(0, at)};
          if (!rest.empty()) expected.push_back(rest);
        }
        // The shorter block leaves the last byte of the file to a read of its own.
        for (size_t block : {length, length - 1}) {
          for (Read read : {Read::kCopy, Read::kView}) {
            FakeFileSystem system;
            system.read_block = block;
            ASSERT_EQ(ReadAll(system, file, read), expected)
                << Escaped(file) << " in blocks of " << block
                << (read == Read::kView ? ", viewed" : "");
          }
        }
      }
    }
  }
}

// The flag is set to the opposite of the first expected answer, so a call that leaves it alone
// fails the test. The second end test has to look past the line end and recognise byte 26 without
// a read by the caller.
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

// Three lines read 10 bytes a call: "first\r\nsec", "ond line\r\n", "third\r\n"; the second call
// fails with `error`.
FakeFileSystem SecondReadFails(int error) {
  FakeFileSystem system;
  system.files["in"] = "first\r\nsecond line\r\nthird\r\n";
  system.read_block = 10;
  system.fail_read_at = 2;
  system.read_error = error;
  return system;
}

// The second ReadLine already holds "sec" from the first block when the next call fails. The
// target still says "first", and "sec" is dropped. The third ReadLine starts with the next bytes
// of the file and so returns "ond line".
TEST(TextFileTest, FailedReadKeepsTheTargetAndLosesThePartRead) {
  for (auto [error, code] :
       {std::pair{EIO, ErrorCode::kAccessError}, std::pair{EACCES, ErrorCode::kPermissionDenied}}) {
    FakeFileSystem system = SecondReadFails(error);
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

// The same fault as for the copied read, and the same continuation, but here the target becomes
// empty, so no view of an earlier line is left behind.
TEST(TextFileTest, FailedViewedReadGivesNoLine) {
  FakeFileSystem system = SecondReadFails(EIO);
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  std::string_view line;
  ASSERT_EQ(files.ReadLineView(1, line), ErrorCode::kNone);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(files.ReadLineView(1, line), ErrorCode::kAccessError);
  EXPECT_EQ(line, "");
  EXPECT_EQ(files.ReadLineView(1, line), ErrorCode::kNone);
  EXPECT_EQ(line, "ond line");
}

// Without a pending stop, an interruption stays hidden from the caller: three interrupted reads
// and three interrupted writes still end in kNone with whole data.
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
  // The length 13 is needed because of the zero byte inside: 5 bytes for "abc" and its end, 2 for
  // the empty line, 3 for the texts and 3 for "y" and its end.
  EXPECT_TRUE(SameBytes(std::string("abc\r\n\r\nx\0\xe9y\r\n", 13), system.files["out"]));
}

TEST(TextFileTest, OpenForWritingCutsAnExistingFile) {
  FakeFileSystem system;
  system.files["out"] = "old contents";
  TextFiles files(system);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  // The old contents are gone at the open, before anything is written.
  EXPECT_EQ(system.files["out"], "");
  ASSERT_EQ(files.WriteLine(2, "new"), ErrorCode::kNone);
  EXPECT_EQ(system.files["out"], "new\r\n");
}

// A line counts as whole only with its line end. When a write fails, everything since the last
// line end is taken back, including a start written earlier with WriteText.
TEST(TextFileTest, AFailedWriteTakesItsLineBackSoTheNextLineStandsOnItsOwn) {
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
  // The failing call is counted from the "x": call 1 writes "x", call 2 "abc", call 3 the line
  // end. A device can't take bytes back, so its "xabc" stays and the next line runs on behind it
  // as "xabcd".
  struct Case {
    const char* what;
    int failing_write;
    bool device;
    const char* out;
  } cases[] = {
      {"the line end fails after its text", 3, false, "ab\r\nd\r\n"},
      {"the text of the line fails after a start written apart", 2, false, "ab\r\nd\r\n"},
      {"a device keeps the text and the start", 3, true, "ab\r\nxabcd\r\n"},
  };
  for (const auto& c : cases) {
    FakeFileSystem system;
    if (c.device) system.devices.insert("out");
    system.write_block = 3;  // a text goes in one call, its line end in the next
    TextFiles files(system);
    ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
    ASSERT_EQ(files.WriteLine(2, "ab"), ErrorCode::kNone);  // calls 1 and 2 before the fault
    // Restarts the count, so that the number of the failing call doesn't depend on the calls "ab"
    // needed.
    system.write_calls = 0;
    system.fail_write_at = c.failing_write;
    ASSERT_EQ(files.WriteText(2, "x"), ErrorCode::kNone) << c.what;  // call 1
    EXPECT_EQ(files.WriteLine(2, "abc"), ErrorCode::kAccessError) << c.what;
    EXPECT_EQ(files.WriteLine(2, "d"), ErrorCode::kNone) << c.what;
    EXPECT_TRUE(SameBytes(c.out, system.files["out"])) << c.what;
  }
}

TEST(TextFileTest, FullDiskAtEveryByteKeepsExactlyTheWholeLinesThatFit) {
  const std::vector<std::string> lines = {"% leading", "", "1234567apple}\\leaderfill 3. \\par"};
  std::string whole;
  for (const auto& line : lines) whole += line + "\r\n";
  // Runs up to and including the full size of 47 bytes, the one case where no write may fail.
  for (long space = 0; space <= static_cast<long>(whole.size()); ++space) {
    for (size_t block : {size_t{0}, size_t{4}}) {
      FakeFileSystem system;
      system.disk_space = space;
      system.write_block = block;
      TextFiles files(system);
      ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
      bool failed = false;
      for (const auto& line : lines) {
        ErrorCode error = files.WriteLine(2, line);
        if (error != ErrorCode::kNone) {
          EXPECT_EQ(error, ErrorCode::kAccessError);
          failed = true;
          // Stops at the first failure. A later, shorter line might still fit, but the expected
          // text is an unbroken run of lines from the start.
          break;
        }
      }
      // Finds the last line end that lies wholly within the space. The line ends start at 9, 11
      // and 45: a space of 12 searches back from 10, finds 9 and keeps 11 bytes, while a space of
      // 10 finds none and keeps 0. Spaces below 2 are handled apart because space - 2 would be
      // negative and turn into a huge position.
      size_t fits = whole.rfind("\r\n", space < 2 ? 0 : space - 2);
      fits = space < 2 || fits == std::string::npos ? 0 : fits + 2;
      EXPECT_EQ(failed, space < static_cast<long>(whole.size())) << "space " << space;
      EXPECT_TRUE(SameBytes(whole.substr(0, fits), system.files["out"]))
          << "space " << space << ", block " << block;
    }
  }
}

// A stop signal for the length of a test; the flag is the process's own.
class PendingStop {
 public:
  explicit PendingStop(int signal) { RequestStop(signal); }
  // Clears the flag even when an assertion leaves the test early. Otherwise the stop would reach
  // into later tests in the same process.
  ~PendingStop() { internal::stop_signal = 0; }
};

// The files are opened and "kept" is written before the stop is set, so the failures below come
// from the stop alone. The first line needs several blocks of 4 bytes, which gives the reader a
// point between two blocks to give up. The checks ask only for some error, not for a certain code.
TEST(TextFileTest, AStopGivesUpAnInterruptedCallAndEndsAnEndlessLine) {
  FakeFileSystem system;
  system.files["in"] = "abcdefghij\r\nk\r\n";
  system.read_block = 4;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  ASSERT_EQ(files.WriteLine(2, "kept"), ErrorCode::kNone);
  PendingStop stop(SIGINT);
  std::string line = "old";
  EXPECT_NE(files.ReadLine(1, line), ErrorCode::kNone) << "between two blocks of one line";
  EXPECT_EQ(line, "old");
  const int reads = system.read_calls;
  system.eintr_reads = 1;
  EXPECT_NE(files.ReadLine(1, line), ErrorCode::kNone);
  EXPECT_EQ(system.read_calls, reads) << "an interrupted read is not made again";
  system.write_block = 2;
  system.eintr_writes = 1;
  // Starts the count at zero, so a single repeated write after the interruption would show.
  system.write_calls = 0;
  system.fail_write_at = 2;
  EXPECT_NE(files.WriteLine(2, "gone"), ErrorCode::kNone);
  EXPECT_EQ(system.write_calls, 0) << "an interrupted write is not made again";
  EXPECT_TRUE(SameBytes("kept\r\n", system.files["out"]));
}

// The first block is exactly "ab\r\n", so the first view succeeds before the stop is set. The
// second line spans several blocks and fails between them, and the target is emptied.
TEST(TextFileTest, AStopBetweenTwoBlocksOfOneLineFailsAViewedRead) {
  FakeFileSystem system;
  system.files["in"] = "ab\r\nabcdefghij\r\n";
  system.read_block = 4;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  std::string_view line;
  ASSERT_EQ(files.ReadLineView(1, line), ErrorCode::kNone);
  EXPECT_EQ(line, "ab");
  PendingStop stop(SIGINT);
  EXPECT_NE(files.ReadLineView(1, line), ErrorCode::kNone);
  EXPECT_EQ(line, "");
}

// A failed open must leave its number closed, so every later call gives kBadFileNumber and none
// reaches the file system, as the zero call count shows. A failed open for writing creates no file
// either. Numbers that were never opened, here 3 and 0, get the same answer.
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
  // A loop that looks at the flag alone would not end on a closed file, which is why callers such
  // as ReadAll test the code too.
  EXPECT_FALSE(at_end) << "a closed file counts as not at its end";
  EXPECT_EQ(files.ReadLine(1, line), ErrorCode::kBadFileNumber);
  EXPECT_EQ(line, "kept");
  std::string_view viewed = "kept";
  EXPECT_EQ(files.ReadLineView(1, viewed), ErrorCode::kBadFileNumber);
  EXPECT_EQ(viewed, "");
  EXPECT_EQ(files.WriteLine(2, "x"), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.WriteText(2, "x"), ErrorCode::kBadFileNumber);
  EXPECT_EQ(system.read_calls + system.write_calls, 0);
  EXPECT_EQ(files.ReadLine(3, line), ErrorCode::kBadFileNumber);
  EXPECT_EQ(files.WriteLine(0, "x"), ErrorCode::kBadFileNumber);
}

// A number is open for one direction only. The refused write must also leave the input file as it
// was.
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

// Opening for reading already fetches the first bytes, so a fault there belongs to the open. A
// directory is the usual case: the system lets it be opened for reading and reports EISDIR only at
// the read. Afterwards the number is closed, not open with an error.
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
