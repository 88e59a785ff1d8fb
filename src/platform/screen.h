// The text screen: rows of 80 columns drawn on standard output, with a cursor that moves on as
// text is printed. Only the cursor's column is kept; what was printed is sent, never stored.
#ifndef PLATFORM_SCREEN_H_
#define PLATFORM_SCREEN_H_

#include <string>
#include <string_view>

namespace platform {

// Where the screen's text goes. Writing never fails: a lost screen stops no run.
class ScreenOutput {
 public:
  virtual ~ScreenOutput() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class Screen {
 public:
  static constexpr int kColumns = 80;

  // On a terminal the text is drawn in the selected colours; otherwise as plain text.
  Screen(ScreenOutput& output, bool terminal);

  // The palette's colours that the runs use.
  static constexpr int kBlue = 1;
  static constexpr int kBrightWhite = 15;

  // Selects the colours of later text from the 16-colour palette.
  void Color(int foreground, int background);
  // Prints `text` at the cursor. A text that does not fit on the rest of the row, while the
  // cursor is not in column 1, starts on the next row; text wraps at column 80. With `line_end`
  // the cursor then goes to column 1 of the next row. Each row goes out as soon as it is full.
  void Print(std::string_view text, bool line_end) {
    // A progress mark: one character where the row has room.
    if (text.size() == 1 && !line_end && column_ <= kColumns) {
      pending_ += text[0];
      ++column_;
      return;
    }
    PrintText(text, line_end);
  }
  // Sends what is drawn but not yet sent.
  void Flush();
  // Ends the screen: a line end when the cursor is not in column 1, the colours reset, flushed.
  void Finish();

  bool AtRowStart() const { return column_ == 1; }
  bool terminal() const { return terminal_; }

 private:
  void PrintText(std::string_view text, bool line_end);
  void NewRow();
  void Put(char c);

  ScreenOutput& output_;
  bool terminal_;
  int column_ = 1;  // 1-based; kColumns + 1 after the last column: the move to the next row is due
  std::string pending_;
};

}  // namespace platform

#endif  // PLATFORM_SCREEN_H_
