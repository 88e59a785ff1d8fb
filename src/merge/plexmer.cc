#include "merge/plexmer.h"

#include <string_view>

#include "merge/leading_lines.h"
#include "merge/line_loop.h"
#include "merge/state.h"
#include "platform/text.h"

namespace merge {

namespace {

constexpr std::string_view kBanner = "Plexmer: ";
constexpr std::string_view kNoName = "I need the name of a *.WK2 file, without extension";
constexpr std::string_view kWildcard = "I can't do more than one thing at once!";

// Steps 14 to 19: false when the argument is refused, its message then shown.
bool ArgumentAccepted(platform::Context& context) {
  platform::Runner& run = context.run;
  bool empty = context.arguments.empty();
  run.Step(14);
  if (empty) {
    context.screen.Print(kNoName, true);
    run.RefuseArgument();
    run.Step(15);
    return false;
  }
  bool wildcard = platform::Find(context.arguments, "*") != 0;
  run.Step(18);
  if (wildcard) {
    context.screen.Print(kWildcard, true);
    run.RefuseArgument();
    run.Step(19);
    return false;
  }
  return true;
}

// Steps 25 to 94, on an accepted argument.
void MakeWorkFile(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  state.input_name = context.arguments + ".wk2";
  run.Step(25);
  state.output_name = context.arguments + ".wk3";
  run.Step(26);
  run.Step(27, context.files.OpenForReading(1, state.input_name));
  run.Step(28, context.files.OpenForWriting(2, state.output_name));
  CopyLeadingLines(state, context);
  TakeFirstIndexLine(state, context);
  LineLoop(state, context);
  run.Step(94, context.files.WriteLine(2, state.pending_line));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  context.screen.Color(15, 1, 1);
  context.run.Step(9);
  context.screen.Print(kBanner, false);
  context.run.Step(10);
  if (ArgumentAccepted(context)) MakeWorkFile(state, context);
  context.run.Step(95);
  // Step 96: returning ends the run; the platform closes the files.
}

}  // namespace merge
