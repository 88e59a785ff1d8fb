// The line loop: every line of BASE.wk3 reaches BASE.fyx in its order, whatever its line end.
#include <gtest/gtest.h>

#include <cerrno>

#include "support/bytes.h"
#include "whole_run.h"

namespace finish {
namespace {

using testing_support::Crlf;
using testing_support::Escaped;
using testing_support::FakeFileSystem;
using testing_support::Reports;
using testing_support::SameBytes;

// An LF followed by CR counts as one line end, and so does CR followed by LF, so x LF CR y gives
// two lines. In x CR LF CR y the first two bytes pair up and the second CR ends an empty line. A
// last line without an end gets CR LF, and the closing empty line follows. Byte 26 ends the input:
// a line begun before it is kept and what stands behind it is dropped. The literals are split
// after \x1a because the hex escape would otherwise swallow the letters that follow.
TEST(LineLoopTest, LineEndsOfEveryKindAndByte26) {
  struct Case {
    std::string wk3;
    std::string fyx;
  } cases[] = {
      {"x\r\ny", "x\r\ny\r\n\r\n"},
      {"x\ny", "x\r\ny\r\n\r\n"},
      {"x\ry", "x\r\ny\r\n\r\n"},
      {"x\n\ry", "x\r\ny\r\n\r\n"},
      {"x\r\n\ry", "x\r\n\r\ny\r\n\r\n"},
      {"x\n\ny", "x\r\n\r\ny\r\n\r\n"},
      {"x\r\ry", "x\r\n\r\ny\r\n\r\n"},
      {"\r\n", "\r\n\r\n"},
      {"abc\r\n\x1a"
       "def\r\n",
       "abc\r\n\r\n"},
      {"ab\x1a"
       "cd",
       "ab\r\n\r\n"},
  };
  for (const auto& c : cases) {
    auto result = RunOstrand(c.wk3);
    EXPECT_TRUE(SameBytes(c.fyx, result.output)) << "BASE.wk3 " << Escaped(c.wk3);
    EXPECT_TRUE(result.reports.empty());
  }
}

// The filler is looked for as plain text, so a longer word that starts with it still counts, while
// a different case, a blank inside it or a lost backslash does not. The heading letter is the
// character in column 8 made upper case. A line that starts with the filler itself has the f of
// the filler there and gets F.
TEST(LineLoopTest, OnlyTheExactFillerWordMakesAnIndexLine) {
  struct Case {
    const char* line;
    char heading;  // the letter heading the line gets; 0 for none
  } cases[] = {
      {"1234567x}\\leaderfill 1. \\par", 'X'},
      {"1234567x}\\leaderfills 1. \\par", 'X'},
      {"1234567x}\\leaderfill\\leaderfill 1. \\par", 'X'},
      {"\\leaderfill 1. \\par", 'F'},
      {"1234567x}\\Leaderfill 1. \\par", 0},
      {"1234567x}\\leader fill 1. \\par", 0},
      {"1234567x}leaderfill 1. \\par", 0},
  };
  for (const auto& c : cases) {
    auto result = RunOstrand(Crlf({c.line}));
    // Without a heading the line is followed by the closing line alone, and the screen shows no
    // mark behind the banner.
    if (c.heading == 0) {
      EXPECT_TRUE(SameBytes(Crlf({c.line, ""}), result.output)) << c.line;
      EXPECT_EQ(result.screen, "Ostrand: \n") << c.line;
    } else {
      // A heading takes two output lines, an empty one and the \centerline, ahead of the index
      // line, and its letter is also sent to the screen.
      const std::string heading =
          std::string("\\smallskip\\centerline{\\bf ") + c.heading + "}\\nobreak";
      EXPECT_TRUE(SameBytes(Crlf({"", heading, c.line, ""}), result.output)) << c.line;
      EXPECT_EQ(result.screen, std::string("Ostrand: ") + c.heading + "\n") << c.line;
    }
  }
}

TEST(LineLoopTest, EveryByteButLineEndsAndByte26PassesUnchanged) {
  std::string line = "1234567x}\\leaderfill ";
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n' && byte != 26) line += static_cast<char>(byte);
  }
  // Wrapping starts at 80 characters. A longer line could break at its blank, and the comparison
  // would then test the wrap as well.
  line = line.substr(0, 70);  // short enough to stay one line
  std::string tail;
  for (int byte = 128; byte < 256; ++byte) tail += static_cast<char>(byte);
  // The explicit length 2 keeps the zero byte, since a plain C string would end in front of it.
  // This line holds no filler and so gets no heading.
  std::string other = std::string("\0\t", 2) + tail.substr(0, 60);
  auto result = RunOstrand(Crlf({line, other}));
  EXPECT_TRUE(SameBytes(Crlf({"", "\\smallskip\\centerline{\\bf X}\\nobreak", line, other, ""}),
                        result.output));
}

TEST(LineLoopTest, AFailedReadKeepsTheLastLineWrittenAndWritesItAgain) {
  // Blocks of 4 bytes: the open reads "abc\r", the first turn "\nlon", and the read of the second
  // line's rest fails after "lon" had been taken, so those bytes are lost.
  FakeFileSystem system;
  system.files["book.wk3"] = "abc\r\nlong\r\nz\r\n";
  system.read_block = 4;
  // Reads are counted from the one the open makes, so number 3 is the second read of the loop.
  system.fail_read_at = 3;
  auto result = RunOstrand(system, {true});
  EXPECT_EQ(result.reports, (Reports{{75, 32}}));
  // The line still held is abc, so the turn with the failed read writes it a second time. The next
  // read starts behind the lost bytes and finds the g of long.
  EXPECT_TRUE(SameBytes(Crlf({"abc", "abc", "g", "z", ""}), result.output));
}

// The first line is 49 + 1 + 50 characters and 102 bytes with its CR LF, exactly two blocks. Read
// 3 takes the 51 letters l and read 4 fails, so kept-part is what the next turn finds.
TEST(LineLoopTest, AFailedReadAfterAWrappedLineWritesItsRestAgain) {
  // Blocks of 51 bytes: two for the first line, and the second line's read fails in its second
  // block.
  const std::string wrapped = std::string(49, 'w') + " " + std::string(50, 'w');
  const std::string next = std::string(51, 'l') + "kept-part";
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({wrapped, next});
  system.read_block = 51;
  system.fail_read_at = 4;
  auto result = RunOstrand(system, {true});
  EXPECT_EQ(result.reports, (Reports{{75, 32}}));
  // The line held after a wrap is its rest, not the line as read. The failed read therefore
  // repeats these 53 characters, and the first piece is not written again.
  const std::string rest = "   " + std::string(50, 'w');
  EXPECT_TRUE(
      SameBytes(Crlf({wrapped.substr(0, 50), rest, rest, next.substr(51), ""}), result.output));
}

// No line has been read before the failure, so the turn writes an empty one. The open had already
// taken "li", which leaves "ne" for the next turn.
TEST(LineLoopTest, AFailedReadOfTheFirstLineKeepsItEmpty) {
  FakeFileSystem system;
  system.files["book.wk3"] = "line\r\n";
  system.read_error = EACCES;
  system.fail_read_at = 2;
  system.read_block = 2;
  auto result = RunOstrand(system, {true});
  EXPECT_EQ(result.reports, (Reports{{70, 32}}));
  EXPECT_TRUE(SameBytes(Crlf({"", "ne", ""}), result.output));
}

// Call 2 is the CR LF of abc. In a file the three letters already written are removed, so def
// becomes the first line. A device cannot take them back, and def follows directly behind them.
TEST(LineLoopTest, AWriteThatLosesItsLineEndTakesTheLineBackExceptOnADevice) {
  for (bool device : {false, true}) {
    FakeFileSystem system;
    system.files["book.wk3"] = Crlf({"abc", "def"});
    if (device) system.devices.insert("book.fyx");
    system.write_block = 3;  // each line in two calls: its text, then CR LF
    system.fail_write_at = 2;
    auto result = RunOstrand(system, {true});
    EXPECT_EQ(result.reports, (Reports{{75, 91}}));
    EXPECT_TRUE(SameBytes(device ? "abcdef\r\n\r\n" : "def\r\n\r\n", result.output)) << device;
  }
}

TEST(LineLoopTest, NoAtAFailedWriteEndsWithoutTheClosingLine) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({"abc", "def", "ghi"});
  // No write block is set here, so a line goes out in one call and call 2 is the whole of def.
  system.fail_write_at = 2;
  auto result = RunOstrand(system, {false});
  EXPECT_EQ(result.reports, (Reports{{75, 91}}));
  EXPECT_TRUE(SameBytes(Crlf({"abc"}), result.output));
  EXPECT_EQ(result.status, platform::kExitErrorReported);
}

}  // namespace
}  // namespace finish
