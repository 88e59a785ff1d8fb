#include "merge/plexmer.h"

#include <string_view>

#include "merge/leading_lines.h"
#include "merge/line_loop.h"
#include "merge/literals.h"
#include "merge/state.h"
#include "platform/base_name.h"

namespace merge {

namespace {

constexpr std::string_view kBanner = "Plexmer: ";

// Steps 25 to 94, on an accepted argument.
void MakeWorkFile(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  // Steps 25 and 26: the names.
  state.input_name = context.arguments + ".wk2";
  state.output_name = context.arguments + ".wk3";
  run.Step(27, context.files.OpenForReading(kInput, state.input_name));
  run.Step(28, context.files.OpenForWriting(kOutput, state.output_name));
  CopyLeadingLines(state, context);
  TakeFirstIndexLine(state);
  LineLoop(state, context);
  run.Step(94, context.files.WriteLine(kOutput, state.pending_line));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  context.screen.Color(15, 1, 1);
  context.run.Step(9);
  context.screen.Print(kBanner, false);
  context.run.Step(10);
  // Steps 14 to 19.
  if (platform::BaseNameAccepted(context, "*.WK2", {.empty = 15, .wildcard = 19})) {
    MakeWorkFile(state, context);
  }
  // Steps 95 and 96: returning ends the run; the platform closes the files.
}

}  // namespace merge
