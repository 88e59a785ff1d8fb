#include "finish/ostrand.h"

#include <string_view>

#include "finish/line_loop.h"
#include "finish/state.h"
#include "platform/text.h"

namespace finish {

namespace {

constexpr std::string_view kBanner = "Ostrand: ";
constexpr std::string_view kNeedName = "I need the name of a *.WK3 file, without extension";
constexpr std::string_view kOneThing = "I can't do more than one thing at once!";

// Steps 11 to 16: false when the argument string is refused, its message then on the screen.
bool ArgumentAccepted(State& s) {
  bool empty = s.arguments.empty();
  s.run.Step(11);
  if (empty) {
    s.screen.Print(kNeedName, true);
    s.run.RefuseArgument();
    s.run.Step(12);
    return false;
  }
  bool star = platform::Find(s.arguments, "*") != 0;
  s.run.Step(15);
  if (star) {
    s.screen.Print(kOneThing, true);
    s.run.RefuseArgument();
    s.run.Step(16);
    return false;
  }
  return true;
}

// Steps 98 and 99: the platform closes the files when the run returns.
void EndRun(State& s) {
  s.run.Step(98);
  s.run.Step(99);
}

}  // namespace

void Run(platform::Context& context) {
  State s(context);
  s.screen.Color(15, 1, 1);
  s.run.Step(5);
  s.screen.Print(kBanner, false);
  s.run.Step(6);
  if (!ArgumentAccepted(s)) return EndRun(s);
  s.input_name = s.arguments + ".wk3";
  s.run.Step(22);
  s.output_name = s.arguments + ".fyx";
  s.run.Step(23);
  s.run.Step(24, s.files.OpenForReading(kInput, s.input_name));
  s.run.Step(25, s.files.OpenForWriting(kOutput, s.output_name));
  s.SymDue = -1;
  s.run.Step(26);
  s.NumDue = -1;
  s.run.Step(27);
  LineLoop(s);
  s.run.Step(96, s.files.WriteLine(kOutput, ""));
  EndRun(s);
}

}  // namespace finish
