/*
 * Checks how a Screen lays text out in rows of 80 columns and how it colours it. Each test prints
 * into a CapturedOutput double, calls Finish and compares the bytes the double collected. The
 * second constructor argument says whether the output is a terminal, and colour codes are expected
 * only when it is.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_double.h"

namespace platform {
namespace {

using Captured = testing_support::CapturedOutput;

TEST(ScreenTest, BannerMessageAndMarksShareTheFirstRow) {
  Captured out;
  Screen screen(out, false);
  screen.Color(platform::Screen::kBrightWhite, platform::Screen::kBlue);
  screen.Print("Plexmer: ", false);
  EXPECT_FALSE(screen.AtRowStart());
  screen.Print("I need the name of a *.WK2 file, without extension", true);
  EXPECT_TRUE(screen.AtRowStart());
  screen.Finish();
  EXPECT_EQ(out.text, "Plexmer: I need the name of a *.WK2 file, without extension\n")
      << "plain text, no colours, off a terminal";
}

TEST(ScreenTest, TextThatDoesNotFitStartsOnTheNextRow) {
  Captured out;
  Screen screen(out, false);
  screen.Print(std::string(70, 'a'), false);
  screen.Print(std::string(10, 'b'), false);  // fits exactly: columns 71 to 80
  screen.Print("c", false);                   // wraps at column 80
  screen.Print(std::string(80, 'd'), false);  // does not fit behind "c": starts on row 3
  screen.Print(std::string(90, 'e'), false);  // longer than a row from column 1: wraps
  screen.Finish();
  EXPECT_EQ(out.text, std::string(70, 'a') + std::string(10, 'b') + "\nc\n" + std::string(80, 'd') +
                          "\n" + std::string(80, 'e') + "\n" + std::string(10, 'e') + "\n");
}

// The banner takes 9 columns, so 71 marks fill row 1. Then come 24 rows of 80 and a rest of 5.
// That makes 25 full rows and so 25 writes, counted before Finish sends the rest.
TEST(ScreenTest, ProgressMarksWrapAndEachFullRowGoesOutAtOnce) {
  Captured out;
  Screen screen(out, false);
  screen.Print("Plexmer: ", false);
  for (int i = 0; i < 71 + 80 * 24 + 5; ++i) screen.Print(".", false);
  EXPECT_EQ(out.writes, 25) << "each full row goes out at once, the rest when flushed";
  screen.Finish();
  std::string rows = "Plexmer: " + std::string(71, '.') + "\n";
  for (int row = 0; row < 24; ++row) rows += std::string(80, '.') + "\n";
  EXPECT_EQ(out.text, rows + ".....\n");
  EXPECT_EQ(out.text.back(), '\n') << "a shell prompt starts on its own line";
}

// The 80th character leaves the move to the next row pending, so the line end that follows uses it
// up. Moving twice would leave an empty row before "y".
TEST(ScreenTest, ALineEndAfterAFullRowMovesOneRow) {
  Captured out;
  Screen screen(out, false);
  screen.Print(std::string(80, 'x'), true);
  screen.Print("y", true);
  screen.Finish();
  EXPECT_EQ(out.text, std::string(80, 'x') + "\ny\n");
}

// The colour code is expected once, although two texts are printed. The reset stands before the
// last line end, so the row after it has the terminal's own colours.
TEST(ScreenTest, OnATerminalTextIsBrightWhiteOnBlueAndResetAtTheEnd) {
  Captured out;
  Screen screen(out, true);
  screen.Color(platform::Screen::kBrightWhite, platform::Screen::kBlue);
  screen.Print("Ostrand: ", false);
  screen.Print("#", false);
  screen.Finish();
  EXPECT_EQ(out.text, "\x1b[97;44mOstrand: #\x1b[0m\n");
}

}  // namespace
}  // namespace platform
