/*
 * Shows an error on one descriptor and reads the answer from another. Ask writes the report once,
 * then repeats the question until ReadAnswer settles on yes or no. ReadAnswer judges one line that
 * ReadLine gathers, and takes a line it cannot get as No, so the end of the input ends the loop.
 */
#include "platform/error_report.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "platform/signals.h"
#include "platform/write_all.h"

namespace platform {

namespace {

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

void ShowCriticalError() {
  static constexpr char kText[] = "Critical Error\n";
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
}

// The probe moves nothing: a seek by 0 from the current position fails on a pipe, and ReadLine
// then reads single bytes.
ConsoleErrorReport::ConsoleErrorReport(int in, int out, const Screen* shared_screen)
    : in_(in), out_(out), shared_screen_(shared_screen), seekable_(lseek(in, 0, SEEK_CUR) >= 0) {}

bool ConsoleErrorReport::Ask(ErrorCode code, int step) {
  std::string text = shared_screen_ != nullptr && !shared_screen_->AtRowStart() ? "\n" : "";
  text += "Unhandled Error #" + std::to_string(Number(code)) + "\nLine:" + std::to_string(step) +
          "\n" + std::string(Message(code)) + "\n";
  // A lost report must not stop the run; the answer decides.
  WriteAll(out_, text);
  for (;;) {
    WriteAll(out_, "Continue? (y/n) ");
    switch (ReadAnswer()) {
      case Answer::kYes:
        return true;
      case Answer::kNo:
        return false;
      case Answer::kOther:
        break;
    }
  }
}

ConsoleErrorReport::Answer ConsoleErrorReport::ReadAnswer() {
  std::string line;
  if (!ReadLine(line)) {
    WriteAll(out_, "\n");
    return Answer::kNo;
  }
  // Tested before trimming: ReadLine cuts a long line to 4097 bytes, and a "y" with thousands of
  // spaces and more text behind it would otherwise pass as "y".
  if (line.size() > kLongestAnswer) return Answer::kOther;
  // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
  // undefined.
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  line = Trimmed(line);
  if (line == "y" || line == "yes") return Answer::kYes;
  if (line == "n" || line == "no") return Answer::kNo;
  return Answer::kOther;
}

bool ConsoleErrorReport::ReadLine(std::string& line) {
  char block[kLongestAnswer];
  bool any = false;
  for (;;) {
    if (!WaitForInput(in_)) return false;
    ssize_t got = read(in_, block, seekable_ ? sizeof block : 1);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;  // the wait looks at the stop flag
      return false;
    }
    if (got == 0) return any;  // a last answer without a line end still counts
    any = true;
    const char* end = block + got;
    const char* line_end = std::find(static_cast<const char*>(block), end, '\n');
    // One byte over the limit marks the line as too long; the rest of it is dropped.
    size_t room = kLongestAnswer + 1 - std::min(line.size(), kLongestAnswer + 1);
    line.append(block, std::min<size_t>(line_end - block, room));
    if (line_end != end) {
      // Gives back what was read past the line end. If the block holds "y\nno\n", 5 bytes, the
      // seek is 2 - 5 = -3, and the next question reads "no".
      if (line_end + 1 != end) lseek(in_, (line_end + 1) - end, SEEK_CUR);
      return true;
    }
  }
}

}  // namespace platform
