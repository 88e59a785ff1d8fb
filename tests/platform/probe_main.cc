// A program on the real platform that does what its argument string says, so the tests can watch
// start-up, the screen, the error report, stopping and the exit status from outside.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/startup.h"

namespace {

void Probe(platform::Context& context) {
  const std::string& what = context.arguments;
  context.screen.Color(platform::Screen::kBrightWhite, platform::Screen::kBlue);
  if (what == "folder") {
    char folder[PATH_MAX];
    context.screen.Print(getcwd(folder, sizeof folder) ? folder : "?", true);
  } else if (what == "refuse") {
    context.screen.Print("refused", true);
    context.run.RefuseArgument();
  } else if (what.rfind("error ", 0) == 0) {
    context.screen.Print("before", false);
    context.run.Step(7, static_cast<platform::ErrorCode>(std::atoi(what.c_str() + 6)));
    context.screen.Print("after", false);
  } else if (what == "wait") {
    context.screen.Print("ready", true);
    context.screen.Flush();
    for (;;) {
      usleep(1000);
      context.run.Step(1);
    }
  } else if (what == "wait-report") {
    context.screen.Print("ready", true);
    context.run.Step(2, platform::ErrorCode::kAccessError);
    context.screen.Print("answered", true);
  } else if (what == "oom") {
    throw std::bad_alloc();
  } else if (what.rfind("dots ", 0) == 0) {
    for (int i = std::atoi(what.c_str() + 5); i > 0; --i) context.screen.Print(".", false);
  } else {
    context.screen.Print("[" + what + "]", false);
  }
}

// The probe's work files are BASE.in and BASE.out; it opens neither.
constexpr platform::Opening kOpening = {
    .banner = "Probe: ",
    .pattern = "*.IN",
    .colours_step = 1,
    .banner_step = 2,
    .refusal = {.empty = 3, .wildcard = 4},
    .input = {.extension = ".in", .number = 1, .step = 5},
    .output = {.extension = ".out", .number = 2, .step = 6},
};

}  // namespace

int main(int argc, char** argv) { return platform::Main(argc, argv, Probe, kOpening); }
