#include "finish/wrap.h"

#include <algorithm>

#include "platform/work_file.h"

namespace finish {

using platform::Pos;

namespace {

// Lines longer than this are broken; the break blank lies in columns 4 to 78, since columns 1 to
// 3 of a continuation are its indent.
constexpr Pos kLongest = 79;
constexpr Pos kFirstBreak = 4;
constexpr Pos kLastScanned = 78;
constexpr std::string_view kIndent = "  ";  // ahead of the repeated break blank

}  // namespace

Pos BreakColumn(std::string_view line) {
  const Pos length = static_cast<Pos>(line.size());
  if (length <= kLongest) return 0;
  for (Pos column = std::min(kLastScanned, length); column >= kFirstBreak; --column) {
    if (line[column - 1] == ' ') return column;
  }
  auto blank = line.find(' ', kLastScanned);
  return blank == std::string_view::npos ? 0 : static_cast<Pos>(blank) + 1;
}

// The current line lives in `state.current_line` from `start` on. A continuation is made in
// place: the indent overwrites the last bytes of the piece just written, so no pass copies the
// rest.
void Wrap(State& state, platform::Context& context) {
  size_t start = 0;
  // Steps 80 to 85 each pass: the length, the break column and the piece.
  for (Pos column; (column = BreakColumn(std::string_view(state.current_line).substr(start)));) {
    std::string_view piece = std::string_view(state.current_line).substr(start, column);
    context.run.Step(86, context.files.WriteLine(platform::kOutput, piece));
    start += static_cast<size_t>(column) - kIndent.size() - 1;
    kIndent.copy(state.current_line.data() + start, kIndent.size());
  }
  state.current_line.erase(0, start);
}

}  // namespace finish
