// Group headings: which index line opens a group, and what a heading writes and prints.
#include "finish/group_headings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"
#include "whole_run.h"

namespace finish {
namespace {

using testing_support::Crlf;
using testing_support::FakeFileSystem;
using testing_support::Reports;
using testing_support::SameBytes;

const std::string kSymbols = "\\smallskip\\centerline{\\bf Symbols}\\nobreak";
const std::string kNumbers = "\\smallskip\\centerline{\\bf Numbers}\\nobreak";

std::string Letter(char capital) {
  return std::string("\\smallskip\\centerline{\\bf ") + capital + "}\\nobreak";
}

// An index line whose group character is `c`.
std::string Entry(char c) { return std::string("1234567") + c + "}\\leaderfill 1. \\par"; }

// Small and capital letters give the same capital, and the other two kinds carry letter 0. '@',
// '[', '`' and '{' are the direct neighbours of the letter ranges. "\\leaderfill" has its f in
// column 8, and "1234567" is one character too short to have a column 8, which files it under
// Symbols.
TEST(GroupOfTest, Column8FilesTheLine) {
  struct Case {
    std::string line;
    Group::Kind kind;
    char letter;
  } cases[] = {
      {Entry('a'), Group::kLetter, 'A'},     {Entry('A'), Group::kLetter, 'A'},
      {Entry('z'), Group::kLetter, 'Z'},     {Entry('Z'), Group::kLetter, 'Z'},
      {Entry('0'), Group::kNumbers, 0},      {Entry('9'), Group::kNumbers, 0},
      {Entry('@'), Group::kSymbols, 0},      {Entry('['), Group::kSymbols, 0},
      {Entry('`'), Group::kSymbols, 0},      {Entry('{'), Group::kSymbols, 0},
      {Entry('\0'), Group::kSymbols, 0},     {Entry('\xE9'), Group::kSymbols, 0},
      {"\\leaderfill", Group::kLetter, 'F'}, {"1234567", Group::kSymbols, 0},
  };
  for (const auto& c : cases) {
    Group group = GroupOf(c.line);
    EXPECT_EQ(group.kind, c.kind) << testing_support::Escaped(c.line);
    EXPECT_EQ(group.letter, c.letter) << testing_support::Escaped(c.line);
  }
}

TEST(GroupHeadingsTest, HeadingsInFileOrderLettersOnlyRising) {
  // 'a' opens A and 'A' stays in it; 'c' opens C, and 'b' gets no heading because B comes before
  // C. '3' opens Numbers, '$' opens Symbols and '{' joins it; 'Z' opens Z, which 'z' shares. The
  // last empty string in the expected lines is the empty line that closes the output.
  const std::string chars = "aAcb3${Zz";
  std::vector<std::string> lines;
  for (char c : chars) lines.push_back(Entry(c));
  auto result = RunOstrand(Crlf(lines));
  EXPECT_TRUE(
      SameBytes(Crlf({"",       Letter('A'), lines[0],    lines[1], "",       Letter('C'), lines[2],
                      lines[3], "",          kNumbers,    lines[4], "",       kSymbols,    lines[5],
                      lines[6], "",          Letter('Z'), lines[7], lines[8], ""}),
                result.output));
  EXPECT_EQ(result.screen, "Ostrand: AC0#Z\n");
}

// The bytes stand in pairs on both sides of each border: 47 and 48, 57 and 58, 64 and 65, 90 and
// 91, 96 and 97, 122 and 123. The rest sample the symbols, control bytes included.
TEST(GroupHeadingsTest, BoundsOfTheThreeGroups) {
  struct Case {
    int byte;
    std::string heading;
    const char* mark;
  } cases[] = {
      {0, kSymbols, "#"},     {9, kSymbols, "#"},     {32, kSymbols, "#"},     {47, kSymbols, "#"},
      {48, kNumbers, "0"},    {57, kNumbers, "0"},    {58, kSymbols, "#"},     {64, kSymbols, "#"},
      {65, Letter('A'), "A"}, {90, Letter('Z'), "Z"}, {91, kSymbols, "#"},     {92, kSymbols, "#"},
      {96, kSymbols, "#"},    {97, Letter('A'), "A"}, {122, Letter('Z'), "Z"}, {123, kSymbols, "#"},
      {127, kSymbols, "#"},   {128, kSymbols, "#"},   {200, kSymbols, "#"},    {255, kSymbols, "#"},
  };
  for (const auto& c : cases) {
    // Bytes from 128 up turn negative where char is signed; they must still count as symbols.
    const std::string line = Entry(static_cast<char>(c.byte));
    auto result = RunOstrand(Crlf({line}));
    EXPECT_TRUE(SameBytes(Crlf({"", c.heading, line, ""}), result.output)) << "byte " << c.byte;
    EXPECT_EQ(result.screen, std::string("Ostrand: ") + c.mark + "\n") << "byte " << c.byte;
  }
}

TEST(GroupHeadingsTest, GroupCharacterIsColumn8WhereverTheFillerStands) {
  const std::string at_one = "\\leaderfill 1. \\par";  // column 8 is the f of the word
  // Here the filler's own backslash is in column 8, so the line is a symbol.
  const std::string at_eight = "1234567\\leaderfill 1. \\par";
  auto result = RunOstrand(Crlf({at_one, at_eight}));
  EXPECT_TRUE(
      SameBytes(Crlf({"", Letter('F'), at_one, "", kSymbols, at_eight, ""}), result.output));
}

TEST(GroupHeadingsTest, SymbolsAndNumbersComeOnceWhereverTheirFirstLineStands) {
  // '#' and '7' open their groups after M. '!' is a symbol again but Symbols is spent, so it stays
  // under Numbers without a heading, as does '0'. Q still gets its heading: the groups in between
  // do not disturb the rising order of letters.
  const std::vector<std::string> lines = {Entry('m'), Entry('#'), Entry('7'),
                                          Entry('!'), Entry('0'), Entry('q')};
  auto result = RunOstrand(Crlf(lines));
  EXPECT_TRUE(SameBytes(Crlf({"", Letter('M'), lines[0], "", kSymbols, lines[1], "", kNumbers,
                              lines[2], lines[3], lines[4], "", Letter('Q'), lines[5], ""}),
                        result.output));
  EXPECT_EQ(result.screen, "Ostrand: M#0Q\n");
}

TEST(GroupHeadingsTest, LinesWithoutTheFillerNeitherGetNorSpendAHeading) {
  // The lines without the filler are chosen to do harm if they counted: the first z would use up
  // the letters before B and C came, and "1234567$ between" would take the Symbols heading that
  // the last entry must still get.
  const std::vector<std::string> lines = {"1234567z leading", Entry('b'), "1234567zz between",
                                          "1234567$ between", Entry('c'), Entry('$')};
  auto result = RunOstrand(Crlf(lines));
  EXPECT_TRUE(SameBytes(Crlf({lines[0], "", Letter('B'), lines[1], lines[2], lines[3], "",
                              Letter('C'), lines[4], "", kSymbols, lines[5], ""}),
                        result.output));
}

TEST(GroupHeadingsTest, AfterZNoLetterHeading) {
  // Z is the highest letter, so after it neither a lower letter nor a second Z can rise above the
  // last heading.
  auto result = RunOstrand(Crlf({Entry('z'), Entry('a'), Entry('Z')}));
  EXPECT_EQ(result.screen, "Ostrand: Z\n");
}

// Two equal entries follow each other, and the second must not bring the heading back although the
// first one's failed. The mark is still shown on the screen, and only the part that failed is
// missing: a lost empty line leaves the heading line in place.
TEST(GroupHeadingsTest, AHeadingWhoseWriteFailedCountsAsWritten) {
  // Write calls: 1 the empty line, 2 and 3 and 4 the three writes of a letter heading line, or 2
  // the Symbols line.
  struct Case {
    char first;
    // Counted from 1 over the write calls of the run.
    int failing_write;
    Reports reports;
    std::string fyx;
    const char* screen;
  } cases[] = {
      {'a', 1, Reports{{75, 70}}, Crlf({Letter('A'), Entry('a'), Entry('a'), ""}), "Ostrand: A\n"},
      // A heading line whose second or third write fails is taken back whole.
      {'a', 3, Reports{{75, 71}}, Crlf({"", Entry('a'), Entry('a'), ""}), "Ostrand: A\n"},
      {'a', 4, Reports{{75, 71}}, Crlf({"", Entry('a'), Entry('a'), ""}), "Ostrand: A\n"},
      {'%', 1, Reports{{75, 48}}, Crlf({kSymbols, Entry('%'), Entry('%'), ""}), "Ostrand: #\n"},
      {'%', 2, Reports{{75, 49}}, Crlf({"", Entry('%'), Entry('%'), ""}), "Ostrand: #\n"},
      {'5', 2, Reports{{75, 59}}, Crlf({"", Entry('5'), Entry('5'), ""}), "Ostrand: 0\n"},
  };
  for (const auto& c : cases) {
    FakeFileSystem system;
    system.files["book.wk3"] = Crlf({Entry(c.first), Entry(c.first)});
    system.fail_write_at = c.failing_write;
    // The single answer is Yes, so the run goes on behind the failed write.
    auto result = RunOstrand(system, {true});
    EXPECT_EQ(result.reports, c.reports) << c.first << " write " << c.failing_write;
    EXPECT_TRUE(SameBytes(c.fyx, result.output)) << c.first << " write " << c.failing_write;
    EXPECT_EQ(result.screen, c.screen);
  }
}

TEST(GroupHeadingsTest, NoAtAFailedHeadingEndsBeforeItsMark) {
  FakeFileSystem system;
  system.files["book.wk3"] = Crlf({Entry('a')});
  // Write 1, the empty line, succeeds; write 2 is the first of the three that make up the letter
  // heading line.
  system.fail_write_at = 2;
  auto result = RunOstrand(system, {false});
  EXPECT_EQ(result.reports, (Reports{{75, 71}}));
  // The empty line was complete before the failure and stays. Neither the entry nor the closing
  // empty line is written after the No.
  EXPECT_TRUE(SameBytes("\r\n", result.output));
  // The mark comes after the heading's writes, so a run that ends within them shows the banner
  // without an A.
  EXPECT_EQ(result.screen, "Ostrand: \n");
}

}  // namespace
}  // namespace finish
