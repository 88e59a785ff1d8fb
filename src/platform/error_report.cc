#include "platform/error_report.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "platform/signals.h"

namespace platform {

namespace {

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // a lost report must not stop the run; the answer decides
    text.remove_prefix(static_cast<size_t>(put));
  }
}

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool ConsoleErrorReport::Ask(ErrorCode code, int step) {
  std::string text = fresh_line_first_ ? "\n" : "";
  text += "Unhandled Error #" + std::to_string(Number(code)) + "\nLine:" + std::to_string(step) +
          "\n" + std::string(Message(code)) + "\n";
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
  for (;;) {
    char c;
    ssize_t got = read(in_, &c, 1);
    if (got < 0 && errno == EINTR && StopSignal() == 0) continue;
    if (got <= 0 || StopSignal() != 0) {
      if (got == 0 && !line.empty()) break;  // a last answer without a line end
      WriteAll(out_, "\n");
      return Answer::kNo;
    }
    if (c == '\n') break;
    line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  line = Trimmed(line);
  if (line == "y" || line == "yes") return Answer::kYes;
  if (line == "n" || line == "no") return Answer::kNo;
  return Answer::kOther;
}

}  // namespace platform
