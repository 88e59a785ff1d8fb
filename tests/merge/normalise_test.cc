// MoveTail and CutA, alone and in their order, and Normalise, which does both in one scan, in
// place or into another line.
#include "merge/normalise.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text.h"
#include "support/bytes.h"

namespace merge {
namespace {

using testing_support::SameBytes;

struct Case {
  std::string line;
  std::string expected;
};

std::string Moved(std::string line) {
  MoveTail(line);
  return line;
}

std::string Cut(std::string line) {
  CutA(line);
  return line;
}

std::string Normalised(std::string line) {
  Normalise(line);
  return line;
}

TEST(MoveTailTest, MovesTheLastCharacterBehindTheClosingParToColumn8) {
  const Case cases[] = {
      {"1234567apple}\\leaderfill 3. \\parA", "1234567Aapple}\\leaderfill 3. \\par"},
      {"1234567pear}\\leaderfill 12. \\parxy", "1234567ypear}\\leaderfill 12. \\par"},
      {"1234567apple}\\leaderfill 3. \\par ", "1234567 apple}\\leaderfill 3. \\par"},
      {"1234567apple}\\leaderfill 3. \\par\\par", "1234567rapple}\\leaderfill 3. \\par"},
      {"1234567apple}\\leaderfill 3. \\par\xE9",
       "1234567\xE9"
       "apple}\\leaderfill 3. \\par"},
      // A "\par" ahead of the "\leaderfill" or in the prefix is not the closing one.
      {"1234567\\partial x}\\leaderfill 3. \\parQ", "1234567Q\\partial x}\\leaderfill 3. \\par"},
      {"1\\par67apple}\\leaderfill 3. \\parZ", "1\\par67Zapple}\\leaderfill 3. \\par"},
      // Without "\leaderfill" the first "\par" from column 8 on closes the line.
      {"1234567xy\\Alpha\\parQ", "1234567Qxy\\Alpha\\par"},
      {"1234567\\parXY", "1234567Y\\par"},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameBytes(c.expected, Moved(c.line))) << c.line;
}

TEST(MoveTailTest, LeavesALineWithoutClosingParOrTailUnchanged) {
  const std::string cases[] = {
      "1234567apple}\\leaderfill 3. \\par",
      "",
      "abc",
      "abcd",
      "abcdefg",
      "abcdefgh",
      "1234567uvwxyz",
      "\\vskip 1em",
      "1234567apple}\\leaderfill 3.",
      "1234567\\partial}\\leaderfill 3.",
      "\\par",
      "\\parX",
      "abcde\\parZ",
      "123456\\parXY",
  };
  for (const auto& line : cases) EXPECT_TRUE(SameBytes(line, Moved(line))) << line;
}

TEST(CutATest, RemovesTheTextFromTheFirstAUpToTheFirstLeaderfill) {
  const Case cases[] = {
      {"1234567apple}\\A more\\leaderfill 3. \\par", "1234567apple}\\leaderfill 3. \\par"},
      {"1234567apple}\\A\\leaderfill 3. \\par", "1234567apple}\\leaderfill 3. \\par"},
      {"1234567x\\Ay\\Az}\\leaderfill 3. \\par", "1234567x\\leaderfill 3. \\par"},
      {"1234567\\Alpha}\\leaderfill 3. \\par", "1234567\\leaderfill 3. \\par"},
      {"\\Alpha}\\leaderfill 3. \\par", "\\leaderfill 3. \\par"},
      {"12\\A4567apple}\\leaderfill 3. \\par", "12\\leaderfill 3. \\par"},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameBytes(c.expected, Cut(c.line))) << c.line;
}

TEST(CutATest, LeavesALineWithoutLeaderfillBehindItsFirstAUnchanged) {
  const std::string cases[] = {
      "",
      "1234567x\\alpha}\\leaderfill 3. \\par",
      "1234567xy\\Alpha\\par",
      "1234567x}\\leaderfill 3\\A. \\par",
      "1234567x}\\leaderfill 3\\A\\leaderfill 4. \\par",
  };
  for (const auto& line : cases) EXPECT_TRUE(SameBytes(line, Cut(line))) << line;
}

TEST(NormaliseTest, CutASeesWhatMoveTailLeft) {
  const Case cases[] = {
      {"1234567apple}\\A more\\leaderfill 3. \\parAB", "1234567Bapple}\\leaderfill 3. \\par"},
      {"1234567apple}\\leaderfill 3. \\par\\A", "1234567Aapple}\\leaderfill 3. \\par"},
      {"1234567Apple}\\leaderfill 3. \\par\\", "1234567\\leaderfill 3. \\par"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameBytes(c.expected, Normalised(c.line))) << c.line;
}

// The body (column 8 up to the end of the closing "\par") moves one column on in pieces whose size
// depends on its length: every length from the shortest body to well past the largest piece, its
// bytes each unlike the one ahead, with and without a filler, behind it one character or more,
// in place and into a line that held other text.
TEST(NormaliseTest, MovesABodyOfEveryLengthWhole) {
  for (size_t length = 4; length <= 80; ++length) {
    for (bool filler : {false, true}) {
      if (filler && length < 15) continue;  // too short for "\leaderfill" and "\par"
      const size_t letters = length - 4 - (filler ? 11 : 0);
      std::string body;
      for (size_t i = 0; i < letters; ++i) body += static_cast<char>('a' + i % 26);
      if (filler) body += "\\leaderfill";
      body += "\\par";
      ASSERT_EQ(body.size(), length);
      const std::string expected = "1234567Q" + body;
      const platform::Pos expected_filler = filler ? static_cast<platform::Pos>(letters) + 9 : 0;
      for (const char* tail : {"Q", "xyQ"}) {
        const std::string line = "1234567" + body + tail;
        ASSERT_TRUE(SameBytes(expected, Moved(line))) << length;
        std::string in_place = line;
        ASSERT_EQ(Normalise(in_place), expected_filler) << length;
        ASSERT_TRUE(SameBytes(expected, in_place)) << length;
        for (const std::string& held : {std::string(), std::string(100, '#')}) {
          std::string into = held;
          ASSERT_EQ(NormaliseInto(line, into), expected_filler) << length;
          ASSERT_TRUE(SameBytes(expected, into)) << length << " over " << held.size() << " bytes";
        }
      }
    }
  }
}

// Normalise finds the control words in one scan and works out where they stand after the move;
// the words that take in the moved character in column 8, or stood across it, are the hard part.
// Lines made of the pieces of those words must give what the two halves give, one after the
// other, and the first "\leaderfill" of the result.
TEST(NormaliseTest, OneScanGivesWhatBothHalvesGive) {
  const std::string pieces[] = {"\\leaderfill", "\\leader",  "fill", "\\par", "\\pa", "r", "\\A",
                                "\\",           "A",         "l",    "p",     ".",    " ", "x",
                                "1234567",      "eaderfill", "\xE9", "}"};
  std::mt19937 random(11);
  std::string into = "left from an earlier line";  // each round writes over the last one's line
  for (int round = 0; round < 200000; ++round) {
    std::string line;
    for (int count = static_cast<int>(random() % 12); count > 0; --count) {
      line += pieces[random() % std::size(pieces)];
    }
    std::string both = line;
    MoveTail(both);
    CutA(both);
    std::string once = line;
    platform::Pos filler = Normalise(once);
    ASSERT_TRUE(SameBytes(both, once)) << line;
    ASSERT_EQ(filler, platform::Find(both, "\\leaderfill")) << line;
    ASSERT_EQ(NormaliseInto(line, into), filler) << line;
    ASSERT_TRUE(SameBytes(both, into)) << line;
  }
}

}  // namespace
}  // namespace merge
