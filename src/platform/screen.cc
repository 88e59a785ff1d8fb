/*
 * Gathers text and colour sequences in one pending string, sent at each row end, on Flush and on
 * Finish. Only text moves the column; colour sequences leave it alone.
 */
#include "platform/screen.h"

namespace platform {

namespace {

// The palette's order differs from the terminal's: blue is 1 here and 4 there.
constexpr int kTerminalHue[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string ColorSequence(int foreground, int background) {
  // Bit 8 picks the bright range: 15 on 1 gives 97 and 44.
  int fore = kTerminalHue[foreground & 7] + (foreground & 8 ? 90 : 30);
  int back = kTerminalHue[background & 7] + (background & 8 ? 100 : 40);
  return "\x1b[" + std::to_string(fore) + ";" + std::to_string(back) + "m";
}

}  // namespace

Screen::Screen(ScreenOutput& output, bool terminal) : output_(output), terminal_(terminal) {}

void Screen::Color(int foreground, int background) {
  if (terminal_) pending_ += ColorSequence(foreground & 15, background & 15);
}

void Screen::PrintText(std::string_view text, bool line_end) {
  // At column 75 six places are left (81 - 75), so a text of seven starts a new row.
  if (column_ != 1 && static_cast<int>(text.size()) > kColumns + 1 - column_) NewRow();
  for (char c : text) Put(c);
  if (line_end) NewRow();
}

void Screen::Put(char c) {
  // The wrap waits for the next character, so a text that exactly fills the row and has a line end
  // leaves no blank row.
  if (column_ > kColumns) NewRow();
  pending_ += c;
  ++column_;
}

void Screen::NewRow() {
  pending_ += '\n';
  column_ = 1;
  Flush();
}

void Screen::Flush() {
  if (pending_.empty()) return;
  output_.Write(pending_);
  pending_.clear();
}

void Screen::Finish() {
  if (terminal_) pending_ += "\x1b[0m";
  if (column_ != 1) pending_ += '\n';
  column_ = 1;
  Flush();
}

}  // namespace platform
