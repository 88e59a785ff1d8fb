#include "finish/ostrand.h"

#include "finish/line_loop.h"
#include "finish/state.h"
#include "platform/opening.h"
#include "platform/work_file.h"

namespace finish {

namespace {

// Steps 26 to 96, with both work files open.
void MakeIndex(State& state, platform::Context& context) {
  // Steps 26 and 27.
  state.symbols_due = true;
  state.numbers_due = true;
  LineLoop(state, context);
  context.run.Step(96, context.files.WriteLine(platform::kOutput, ""));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  if (platform::OpenRun(context, kOpening)) MakeIndex(state, context);
  // Steps 98 and 99: returning ends the run; the platform closes the files.
}

}  // namespace finish
