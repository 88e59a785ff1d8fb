// What calling single steps of Plexmer needs: a runner on a silent screen whose error report
// answers No, and files on a fake file system.
#ifndef TESTS_MERGE_STEP_HARNESS_H_
#define TESTS_MERGE_STEP_HARNESS_H_

#include <string_view>

#include "platform/context.h"
#include "support/fake_file_system.h"
#include "support/in_process.h"

namespace merge {

class SilentOutput : public platform::ScreenOutput {
 public:
  void Write(std::string_view) override {}
};

struct StepHarness {
  testing_support::FakeFileSystem system;
  platform::TextFiles files{system};
  SilentOutput output;
  platform::Screen screen{output, false};
  testing_support::ScriptedReport report{{}};
  platform::Runner run{report, screen};
  platform::Context context{"", screen, files, run};
};

}  // namespace merge

#endif  // TESTS_MERGE_STEP_HARNESS_H_
