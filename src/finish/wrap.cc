#include "finish/wrap.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace finish {

namespace {

constexpr platform::Pos kLongest = 79;
constexpr platform::Pos kFirstBreak = 4;  // columns 1 to 3 of a continuation are its indent
constexpr platform::Pos kLastScanned = 78;

// The column a pass breaks `line` at: its last blank in columns 4 to 78, else its first blank
// after column 78, else 0 for none.
platform::Pos BreakColumn(std::string_view line) {
  platform::Pos scanned = std::min<platform::Pos>(kLastScanned, line.size());
  for (platform::Pos column = scanned; column >= kFirstBreak; --column) {
    if (line[column - 1] == ' ') return column;
  }
  // A line with no break blank in reach breaks at the next one rather than split a word.
  if (static_cast<platform::Pos>(line.size()) <= kLastScanned) return 0;
  auto blank = line.find(' ', kLastScanned);
  return blank == std::string_view::npos ? 0 : static_cast<platform::Pos>(blank) + 1;
}

}  // namespace

// The current line lives in `s.current_line` from `start` on. A continuation is made in place:
// the two blanks overwrite the last bytes of the piece just taken, so no pass copies the rest.
void Wrap(State& s) {
  size_t start = 0;
  for (;;) {
    std::string_view line = std::string_view(s.current_line).substr(start);
    bool too_long = static_cast<platform::Pos>(line.size()) > kLongest;
    s.run.Step(80);
    if (!too_long) break;
    platform::Pos column = BreakColumn(line);
    s.run.Step(82);
    if (column == 0) break;
    s.Brk = column;
    s.piece.assign(platform::Left(line, s.Brk));
    s.run.Step(84);
    start += static_cast<size_t>(s.Brk) - 3;
    s.current_line[start] = ' ';
    s.current_line[start + 1] = ' ';
    s.run.Step(85);
    s.run.Step(86, s.files.WriteLine(kOutput, s.piece));
  }
  s.current_line.erase(0, start);
}

}  // namespace finish
