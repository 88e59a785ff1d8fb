#include "merge/line_loop.h"

#include <string>
#include <string_view>
#include <utility>

#include "merge/entry.h"
#include "merge/literals.h"
#include "merge/normalise.h"
#include "platform/text.h"

namespace merge {

void LineLoop(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  // The two lines trade places at step 89 by pointer, not by the strings' own swap.
  std::string* previous_line = &state.previous_line;
  std::string* new_line = &state.new_line;
  std::string kept;  // the text a failed read leaves in the new line
  for (bool passed = false;; passed = true) {
    // File 1 is open here: the copy loop never ends on a closed one.
    bool at_end = false;
    run.Step(55, context.files.AtEnd(kInput, at_end));
    if (at_end) return;
    std::string_view raw;
    const platform::ErrorCode read = context.files.ReadLineView(kInput, raw);
    // A failed read leaves the new line as it was: after a pass, the line that pass normalised,
    // which it kept as the previous line.
    if (read != platform::ErrorCode::kNone && read != platform::ErrorCode::kPastEnd) {
      kept = passed ? *previous_line : *new_line;
      raw = kept;
    }
    run.Step(56, read);
    context.screen.Print(".", false);
    run.Step(57);
    // Steps 61 to 83, text work: the line normalised, dropped as a repeat, or merged.
    const platform::Pos filler = NormaliseInto(raw, *new_line);
    if (!platform::SameFromEnd(*new_line, *previous_line)) {
      const Entry next = EntryOf(*new_line, filler);
      const Entry pending{state.pending_filler, state.pending_key, state.pending_page_end};
      if (platform::Pos page_end = MergeInto(state.pending_line, pending, *new_line, next)) {
        state.pending_page_end = page_end;
      } else {
        run.Step(85, context.files.WriteLine(kOutput, state.pending_line));
        // Step 86: the new line is pending now.
        state.pending_line = *new_line;
        state.pending_filler = next.filler;
        state.pending_key = next.key;
        state.pending_page_end = next.page_end;
      }
    }
    // Step 89: the new line becomes the previous one; the next read replaces what it held.
    std::swap(previous_line, new_line);
  }
}

}  // namespace merge
