// Line wrapping: where a long line breaks, and what its pieces and rest hold.
#include "finish/wrap.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "whole_run.h"

namespace finish {
namespace {

using testing_support::Crlf;
using testing_support::FakeFileSystem;
using testing_support::Reports;
using testing_support::SameBytes;

// The lines BASE.fyx gives for `line`, without the closing line. A line of this file holds no
// "\leaderfill", so it gets no heading.
std::vector<std::string> Wrapped(const std::string& line) {
  auto result = RunOstrand(Crlf({line}));
  std::vector<std::string> lines;
  size_t from = 0;
  // Each turn takes the text up to the next CR LF and moves `from` behind it.
  for (size_t end; (end = result.output.find("\r\n", from)) != std::string::npos; from = end + 2) {
    lines.push_back(result.output.substr(from, end - from));
  }
  // Bytes left over here would be a last line without its CR LF.
  EXPECT_EQ(from, result.output.size());
  EXPECT_FALSE(lines.empty());
  // The checks above do not leave the function, so an empty list must be kept from back() and
  // pop_back().
  if (!lines.empty()) {
    EXPECT_EQ(lines.back(), "") << "closing line";
    lines.pop_back();
  }
  return lines;
}

// `length` characters of `fill` with blanks in the given columns.
std::string Line(size_t length, std::initializer_list<size_t> blanks, char fill = 'x') {
  std::string line(length, fill);
  // Columns count from 1, string indexes from 0.
  for (size_t column : blanks) line[column - 1] = ' ';
  return line;
}

// BreakColumn gives the column of the blank that ends the piece, or 0 when the line stays whole.
// With blanks in 30 and 79 the answer is 30, the last one from 4 to 78; with blanks in 79 and 100
// none is in reach, and the first one beyond, 79, is taken.
TEST(BreakColumnTest, LastBlankInReachElseTheNextElseNone) {
  struct Case {
    const char* what;
    std::string line;
    platform::Pos column;
  } cases[] = {
      {"79 characters stay whole", Line(79, {10, 40}), 0},
      {"80 characters break", Line(80, {10, 40}), 40},
      {"the last blank in columns 4 to 78", Line(100, {4, 50, 78}), 78},
      {"column 79 is out of reach", Line(100, {30, 79}), 30},
      {"column 4 is the first in reach", Line(100, {4}), 4},
      {"columns 1 to 3 are not", Line(100, {1, 2, 3, 90}), 90},
      {"the first blank after column 78", Line(120, {79, 100}), 79},
      {"no blank at all", Line(120, {}), 0},
      {"no blank but in columns 1 to 3", Line(120, {1, 3}), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakColumn(c.line), c.column) << c.what;
}

TEST(WrapTest, WorkedLines) {
  // The head has 70 characters. With "127. \\par" the line has 79 and stays whole; one more digit
  // makes 80, and it breaks at the blank in column 76, leaving \par for the next line.
  const std::string head =
      "1234567Fourier series, convergence}\\leaderfill 3, 7, 11, 15, 19, 123, ";
  struct Case {
    std::string line;
    std::vector<std::string> fyx;
  } cases[] = {
      {head + "127. \\par", {"", "\\smallskip\\centerline{\\bf F}\\nobreak", head + "127. \\par"}},
      {head + "1127. \\par",
       {"", "\\smallskip\\centerline{\\bf F}\\nobreak", head + "1127. ", "   \\par"}},
      {"1234567Laplace transform}\\leaderfill 2, 9, 16, 23, 30, 37, 44, 51, 58, 65, 72, 79, 86, "
       "93, 100, 107, 114, 121, 128. \\par",
       {"", "\\smallskip\\centerline{\\bf L}\\nobreak",
        "1234567Laplace transform}\\leaderfill 2, 9, 16, 23, 30, 37, 44, 51, 58, 65, ",
        "   72, 79, 86, 93, 100, 107, 114, 121, 128. \\par"}},
      {"1234567Bessel functions of the first kind}\\leaderfill 5, 16, 27, 38, 49, 60, 71, 82, 93, "
       "104, 115, 126, 137, 148, 159, 170, 181, 192, 203, 214, 225, 236, 247, 258, 269, 280, 291, "
       "302, 313, 324, 335. \\par",
       {"", "\\smallskip\\centerline{\\bf B}\\nobreak",
        "1234567Bessel functions of the first kind}\\leaderfill 5, 16, 27, 38, 49, 60, ",
        "   71, 82, 93, 104, 115, 126, 137, 148, 159, 170, 181, 192, 203, 214, 225, ",
        "   236, 247, 258, 269, 280, 291, 302, 313, 324, 335. \\par"}},
  };
  const size_t lengths[] = {79, 80, 120, 203};
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Guards the literals: an edit that changed a length would move a case off the limit it is
    // there to test.
    ASSERT_EQ(cases[i].line.size(), lengths[i]);
    // The table leaves out the closing empty line, which a whole run adds.
    cases[i].fyx.push_back("");
    EXPECT_TRUE(SameBytes(Crlf(cases[i].fyx), RunOstrand(Crlf({cases[i].line})).output))
        << lengths[i] << " characters";
  }
}

// A line and the lines of BASE.fyx it becomes.
struct WrapCase {
  const char* what;
  std::string line;
  std::vector<std::string> fyx;
};

// A rest starts with the break blank itself, and two more blanks go in front of it. So 150
// characters broken at column 74 leave 76, which become a line of 79 and stay whole. The three
// leading blanks fill columns 1 to 3, which are out of reach, so a continuation cannot break at
// its own indent.
TEST(WrapTest, BreakColumns) {
  const WrapCase cases[] = {
      {"only blank in column 4", Line(90, {4}), {Line(4, {4}), "  " + Line(87, {1})}},
      {"blank in column 78 gives a piece of 78",
       Line(85, {20, 78}),
       {Line(78, {20, 78}), "   " + std::string(7, 'x')}},
      {"blanks in 79 and later are out of reach",
       Line(100, {30, 79, 85}),
       {Line(30, {30}), "   " + Line(70, {49, 55})}},
      {"a continuation of 79 is not wrapped again",
       Line(150, {74}),
       {Line(74, {74}), "   " + std::string(76, 'x')}},
      {"a blank after the break blank stays",
       Line(100, {11, 78, 79}),
       {Line(78, {11, 78}), "    " + std::string(21, 'x')}},
      {"blanks in columns 1 to 3 never break", Line(80, {1, 2, 3}), {Line(80, {1, 2, 3})}},
  };
  for (const auto& c : cases) EXPECT_EQ(Wrapped(c.line), c.fyx) << c.what;
}

// In the line of 300 with blanks in 5 and 250, the first piece ends at 5. The second blank then
// stands in column 250 - 5 + 3 = 248 of the continuation, beyond reach but the first one there, so
// that piece is 248 long. A blank in the last column still leaves a rest, made of the three blanks
// alone.
TEST(WrapTest, NoBlankInReachBreaksAtTheNextBlankOrNotAtAll) {
  const WrapCase cases[] = {
      {"first blank after column 78",
       Line(120, {2, 90, 100}),
       {Line(90, {2, 90}), "   " + Line(30, {10})}},
      {"no blank at all", Line(200, {}), {Line(200, {})}},
      {"no blank after the scan either", Line(200, {1, 3}), {Line(200, {1, 3})}},
      {"blank in the last column", Line(95, {95}), {Line(95, {95}), "   "}},
      {"a continuation with no blank in reach",
       Line(300, {5, 250}),
       {Line(5, {5}), "   " + Line(245, {245}), "   " + std::string(50, 'x')}},
      {"a continuation with no blank at all",
       Line(300, {5}),
       {Line(5, {5}), "   " + std::string(295, 'x')}},
  };
  for (const auto& c : cases) EXPECT_EQ(Wrapped(c.line), c.fyx) << c.what;
}

// Every byte reaches BASE.fyx: the first line, then each later one without its two added blanks
// and the repeated break blank, give the line back; and every line ends after a blank.
TEST(WrapTest, PiecesAndRestGiveBackTheLine) {
  // The fixed seed gives the same lines on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    size_t length = 80 + random() % 600;
    // A gap of 1 makes the whole line blank; large gaps give stretches with no blank in reach.
    int gap = 1 + static_cast<int>(random() % 120);  // mean distance between blanks
    std::string line;
    for (size_t i = 0; i < length; ++i) {
      line += random() % gap == 0 ? ' ' : static_cast<char>('a' + random() % 26);
    }
    auto lines = Wrapped(line);
    ASSERT_FALSE(lines.empty());
    std::string joined = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].substr(0, 3), "   ") << line;
      ASSERT_EQ(lines[i - 1].back(), ' ') << line;
      // Dropping three characters removes the two added blanks and the second copy of the break
      // blank, whose first copy ends the line before.
      joined += lines[i].substr(3);
    }
    ASSERT_EQ(joined, line);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string& piece = lines[i];
      // Index 3 is column 4, the first in reach. A piece over 78 is right only if its first blank
      // from there on is its last character.
      ASSERT_TRUE(piece.size() <= 78 || piece.find(' ', 3) == piece.size() - 1)
          << "a long piece ends at the first blank after column 78: " << line;
    }
    const std::string& rest = lines.back();
    // The rest may have 79 characters, one more than a piece cut within reach, because wrapping
    // starts at 80.
    ASSERT_TRUE(rest.size() <= 79 || rest.find(' ', 3) == std::string::npos)
        << "a long rest holds no blank to break at: " << line;
  }
}

TEST(WrapTest, AFailedPieceIsMissingAndTheWrapGoesOn) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({Line(203, {60, 130})});
  // The first write is the piece of 60 characters. After Yes the cut goes on as if it had been
  // written: the other 143 and three blanks make 146, with the second blank in column 130 - 60 + 3
  // = 73.
  system.fail_write_at = 1;
  auto result = RunOstrand(system, {true});
  EXPECT_EQ(result.reports, (Reports{{75, 86}}));
  EXPECT_TRUE(
      SameBytes(Crlf({"   " + Line(70, {70}), "   " + std::string(73, 'x'), ""}), result.output));
}

TEST(WrapTest, WithoutAnOutputEveryPassAsksAgain) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({Line(203, {60, 130})});
  system.open_errors["book.fyx"] = EACCES;
  auto result = RunOstrand(system, std::vector<bool>(10, true));
  // The same line gives two pieces at step 86 and a rest at 91, then the closing line at 96. Each
  // write is reported anew, since a Yes does not silence the later ones.
  EXPECT_EQ(result.reports, (Reports{{70, 25}, {52, 86}, {52, 86}, {52, 91}, {52, 96}}));
}

}  // namespace
}  // namespace finish
