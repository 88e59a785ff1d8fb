/*
 * Splits input and output bytes into lines for the harnesses to compare, and aborts the process
 * when a comparison fails.
 */
#include "fuzz/line_rules.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<std::string> ExpectedLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun and has not ended yet
  for (size_t i = 0; i < bytes.size() && bytes[i] != 26; ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') {
      line += c;
      open = true;
      continue;
    }
    lines.push_back(line);
    line.clear();
    open = false;
    // Only the opposite byte joins a line end: CR LF CR ends two lines, and so does LF LF.
    char pair = c == '\r' ? '\n' : '\r';
    if (i + 1 < bytes.size() && bytes[i + 1] == pair) ++i;
  }
  if (open) lines.push_back(line);
  return lines;
}

bool WrittenLines(std::string_view file, std::vector<std::string_view>& lines) {
  lines.clear();
  while (!file.empty()) {
    size_t end = file.find_first_of("\r\n");
    // A file ending in a lone CR fails too, since the two-byte piece comes out short.
    if (end == std::string_view::npos || file.substr(end, 2) != "\r\n") return false;
    lines.push_back(file.substr(0, end));
    file.remove_prefix(end + 2);
  }
  return true;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
