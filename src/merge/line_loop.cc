#include "merge/line_loop.h"

#include <string>
#include <string_view>
#include <utility>

#include "merge/entry.h"
#include "merge/normalise.h"
#include "platform/text.h"
#include "platform/work_file.h"

namespace merge {

namespace {

// Steps 55 to 57: false when BASE.wk2 is at its end, else the next line in `raw`. A failed read
// leaves the new line as it was: empty before the first pass, after a pass the line that pass
// normalised, which is the previous line by then.
bool ReadNextLine(State& state, platform::Context& context, bool passed, std::string_view& raw) {
  platform::Runner& run = context.run;
  // File 1 is open here: the copy loop never ends on a closed one.
  bool at_end = false;
  run.Step(55, context.files.AtEnd(platform::kInput, at_end));
  if (at_end) return false;
  const platform::ErrorCode read = context.files.ReadLineView(platform::kInput, raw);
  if (read != platform::ErrorCode::kNone && read != platform::ErrorCode::kPastEnd) {
    raw = passed ? std::string_view(state.previous_line) : std::string_view();
  }
  run.Step(56, read);
  context.screen.Print(".", false);
  run.Step(57);
  return true;
}

// Steps 61 to 89: `raw` normalised into the new line, then dropped as a repeat, merged into the
// pending line, or made pending while the pending line goes to BASE.wk3. `raw` must not view the
// new line.
void MergeOrWrite(State& state, platform::Context& context, std::string_view raw) {
  // Steps 61 to 83, text work: the line normalised, dropped as a repeat, or merged.
  const platform::Pos filler = NormaliseInto(raw, state.new_line);
  if (!platform::SameFromEnd(state.new_line, state.previous_line)) {
    const Entry next = EntryOf(state.new_line, filler);
    if (platform::Pos page_end =
            MergeInto(state.pending_line, state.PendingEntry(), state.new_line, next)) {
      state.pending_page_end = page_end;
    } else {
      context.run.Step(85, context.files.WriteLine(platform::kOutput, state.pending_line));
      // Step 86: the new line is pending now.
      state.MakePending(state.new_line, next);
    }
  }
  // Step 89: the new line becomes the previous one; the next read replaces what it held.
  std::swap(state.previous_line, state.new_line);
}

}  // namespace

void LineLoop(State& state, platform::Context& context) {
  std::string_view raw;
  for (bool passed = false; ReadNextLine(state, context, passed, raw); passed = true) {
    MergeOrWrite(state, context, raw);
  }
}

}  // namespace merge
