#include "merge/leading_lines.h"

#include "merge/cut_a.h"
#include "merge/literals.h"
#include "merge/move_tail.h"
#include "platform/text.h"

namespace merge {

void CopyLeadingLines(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  run.Step(29, context.files.ReadLine(1, state.pending_line));
  for (;;) {
    bool index_line = platform::Find(state.pending_line, kLeaderfill) != 0;
    run.Step(33);
    if (index_line) return;
    run.Step(34, context.files.WriteLine(2, state.pending_line));
    run.Step(35, context.files.ReadLine(1, state.pending_line));
  }
}

void TakeFirstIndexLine(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  MoveTail(state.pending_line, run);
  run.Step(43);
  CutA(state.pending_line, run);
  run.Step(47);
  state.previous_line = state.pending_line;
  run.Step(51);
}

}  // namespace merge
