/*
 * Copies lines unchanged up to the first index line, then stores that line's filler column, key
 * and page end as the pending entry for later merges.
 */
#include "merge/leading_lines.h"

#include "merge/entry.h"
#include "merge/literals.h"
#include "merge/normalise.h"
#include "platform/text.h"

namespace merge {

void CopyLeadingLines(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  run.Step(29, context.files.ReadLine(kInput, state.pending_line));
  // Step 33: the filler test.
  while (platform::Find(state.pending_line, kLeaderfill) == 0) {
    run.Step(34, context.files.WriteLine(kOutput, state.pending_line));
    run.Step(35, context.files.ReadLine(kInput, state.pending_line));
  }
}

void TakeFirstIndexLine(State& state) {
  const Entry entry = EntryOf(state.pending_line, Normalise(state.pending_line));
  state.pending_filler = entry.filler;
  state.pending_key = entry.key;
  state.pending_page_end = entry.page_end;
  // The line loop drops a line equal to the previous one, so this also catches a repeat of the
  // first.
  state.previous_line = state.pending_line;
}

}  // namespace merge
