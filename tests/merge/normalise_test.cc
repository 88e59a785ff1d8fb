// MoveTail and CutA, alone and in their order.
#include <gtest/gtest.h>

#include <string>

#include "merge/cut_a.h"
#include "merge/move_tail.h"
#include "step_harness.h"
#include "support/bytes.h"

namespace merge {
namespace {

using testing_support::SameBytes;

struct Case {
  std::string line;
  std::string expected;
};

std::string Moved(const std::string& line) {
  StepHarness harness;
  std::string edited = line;
  MoveTail(edited, harness.run);
  return edited;
}

std::string Cut(const std::string& line) {
  StepHarness harness;
  std::string edited = line;
  CutA(edited, harness.run);
  return edited;
}

std::string Normalised(const std::string& line) {
  StepHarness harness;
  std::string edited = line;
  MoveTail(edited, harness.run);
  CutA(edited, harness.run);
  return edited;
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

}  // namespace
}  // namespace merge
