/*
 * Passes the lines ahead of the first entry through unnormalised, then sets up the pending and
 * previous lines that the line loop starts from.
 */
#include "merge/leading_lines.h"

#include "merge/entry.h"
#include "merge/normalise.h"
#include "platform/text.h"
#include "platform/work_file.h"

namespace merge {

void CopyLeadingLines(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  run.Step(29, context.files.ReadLine(platform::kInput, state.pending_line));
  // Step 33: the filler test.
  while (platform::Find(state.pending_line, platform::kLeaderfill) == 0) {
    // The line that ends the loop is not written here, since later lines may still merge into it.
    run.Step(34, context.files.WriteLine(platform::kOutput, state.pending_line));
    run.Step(35, context.files.ReadLine(platform::kInput, state.pending_line));
  }
}

void TakeFirstIndexLine(State& state) {
  state.MakePending(state.pending_line, EntryOf(state.pending_line, Normalise(state.pending_line)));
  // A following line that normalises to the same text is then dropped as a repeat.
  state.previous_line = state.pending_line;
}

}  // namespace merge
