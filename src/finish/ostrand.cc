#include "finish/ostrand.h"

#include "finish/line_loop.h"
#include "finish/literals.h"
#include "finish/state.h"
#include "platform/base_name.h"

namespace finish {

namespace {

// Steps 5 to 25: the banner at 5 and 6, the refusals at 12 and 16, the opens at 24 and 25.
constexpr platform::Opening kOpening = {
    "Ostrand: ", "*.WK3", 5, 6, {12, 16}, {".wk3", kInput, 24}, {".fyx", kOutput, 25}};

// Steps 26 to 96, with both work files open.
void MakeIndex(State& state, platform::Context& context) {
  // Steps 26 and 27.
  state.symbols_due = true;
  state.numbers_due = true;
  LineLoop(state, context);
  context.run.Step(96, context.files.WriteLine(kOutput, ""));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  if (platform::OpenRun(context, kOpening)) MakeIndex(state, context);
  // Steps 98 and 99: returning ends the run; the platform closes the files.
}

}  // namespace finish
