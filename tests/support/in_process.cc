#include "support/in_process.h"

#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/text_file.h"

namespace testing_support {

namespace {
class CapturedOutput : public platform::ScreenOutput {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};
}  // namespace

bool ScriptedReport::Ask(platform::ErrorCode code, int step) {
  asked_.push_back({platform::Number(code), step});
  return asked_.size() <= answers_.size() && answers_[asked_.size() - 1];
}

InProcessResult RunInProcess(platform::Program program, const std::string& arguments,
                             FakeFileSystem& system, std::vector<bool> answers) {
  CapturedOutput output;
  platform::Screen screen(output, false);
  ScriptedReport report(std::move(answers));
  platform::Runner run(report, screen);
  {
    platform::TextFiles files(system);
    platform::Context context{arguments, screen, files, run};
    try {
      program(context);
    } catch (const platform::RunEnds&) {
    }
  }
  screen.Finish();
  return {output.text, report.asked(), run.status()};
}

}  // namespace testing_support
