#include "finish/ostrand.h"

#include <string_view>

#include "finish/line_loop.h"
#include "finish/literals.h"
#include "finish/state.h"
#include "platform/base_name.h"

namespace finish {

namespace {

constexpr std::string_view kBanner = "Ostrand: ";

// Steps 22 to 96, on an accepted argument.
void MakeIndex(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  // Steps 22 and 23: the names.
  state.input_name = context.arguments + ".wk3";
  state.output_name = context.arguments + ".fyx";
  run.Step(24, context.files.OpenForReading(kInput, state.input_name));
  run.Step(25, context.files.OpenForWriting(kOutput, state.output_name));
  // Steps 26 and 27.
  state.symbols_due = true;
  state.numbers_due = true;
  LineLoop(state, context);
  run.Step(96, context.files.WriteLine(kOutput, ""));
}

}  // namespace

void Run(platform::Context& context) {
  State state;
  context.screen.Color(15, 1, 1);
  context.run.Step(5);
  context.screen.Print(kBanner, false);
  context.run.Step(6);
  // Steps 11 to 16.
  if (platform::BaseNameAccepted(context, "*.WK3", {.empty = 12, .wildcard = 16})) {
    MakeIndex(state, context);
  }
  // Steps 98 and 99: returning ends the run; the platform closes the files.
}

}  // namespace finish
