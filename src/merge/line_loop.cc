#include "merge/line_loop.h"

#include "merge/entry.h"
#include "merge/literals.h"
#include "merge/normalise.h"
#include "platform/text.h"

namespace merge {

void LineLoop(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  for (;;) {
    // File 1 is open here: the copy loop never ends on a closed one.
    bool at_end = false;
    run.Step(55, context.files.AtEnd(kInput, at_end));
    if (at_end) return;
    run.Step(56, context.files.ReadLine(kInput, state.new_line));
    context.screen.Print(".", false);
    run.Step(57);
    // Steps 61 to 83, text work: the line normalised, dropped as a repeat, or merged.
    const platform::Pos filler = Normalise(state.new_line);
    if (!platform::Same(state.new_line, state.previous_line)) {
      const Entry next = EntryOf(state.new_line, filler);
      if (!MergeInto(state.pending_line, {state.pending_filler, state.pending_key}, state.new_line,
                     next)) {
        run.Step(85, context.files.WriteLine(kOutput, state.pending_line));
        // Step 86: the new line is pending now.
        state.pending_line = state.new_line;
        state.pending_filler = filler;
        state.pending_key = next.key;
      }
    }
    state.previous_line = state.new_line;  // step 89
  }
}

}  // namespace merge
