#include "merge/line_loop.h"

#include "merge/cut_a.h"
#include "merge/merge_steps.h"
#include "merge/move_tail.h"
#include "platform/text.h"

namespace merge {

namespace {

// Step 55. File 1 is open here: the copy loop never ends on a closed one.
bool AtEndOfInput(platform::Context& context) {
  bool at_end = false;
  context.run.Step(55, context.files.AtEnd(1, at_end));
  return at_end;
}

// Steps 56 to 89.
void Pass(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  run.Step(56, context.files.ReadLine(1, state.new_line));
  context.screen.Print(".", false);
  run.Step(57);
  MoveTail(state.new_line, run);
  run.Step(61);
  CutA(state.new_line, run);
  run.Step(65);
  bool repeat = platform::Same(state.new_line, state.previous_line);
  run.Step(69);
  if (!repeat) MergeSteps(state, context);
  state.previous_line = state.new_line;
  run.Step(89);
}

}  // namespace

void LineLoop(State& state, platform::Context& context) {
  while (!AtEndOfInput(context)) Pass(state, context);
}

}  // namespace merge
