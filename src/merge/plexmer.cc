#include "merge/plexmer.h"

#include "merge/leading_lines.h"
#include "merge/line_loop.h"
#include "merge/state.h"
#include "platform/opening.h"
#include "platform/work_file.h"

namespace merge {

namespace {

// Steps 29 to 94, with both work files open.
void MakeWorkFile(State& state, platform::Context& context) {
  CopyLeadingLines(state, context);
  TakeFirstIndexLine(state);
  LineLoop(state, context);
  context.run.Step(94, context.files.WriteLine(platform::kOutput, state.pending_line));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  if (platform::OpenRun(context, kOpening)) MakeWorkFile(state, context);
  // Steps 95 and 96: returning ends the run; the platform closes the files.
}

}  // namespace merge
