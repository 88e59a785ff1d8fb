/*
 * Joins a captured screen, scripted answers and a fake file system in one platform::RunWith call,
 * then gathers what each recorded. Both RunOnBook forms end in RunInProcess; the output file is
 * looked up in the fake system after the run.
 */
#include "support/in_process.h"

#include "platform/context.h"
#include "platform/screen.h"
#include "support/screen_double.h"

namespace testing_support {

void PrintTo(const Report& report, std::ostream* out) {
  *out << "#" << report.error << " at Line:" << report.step;
}

bool ScriptedReport::Ask(platform::ErrorCode code, int step) {
  asked_.push_back({platform::Number(code), step});
  // The question was stored first, so the size is its number counted from 1: with answers {true},
  // the first finds 1 <= 1 and reads index 0, the second finds 2 > 1 and gets false.
  return asked_.size() <= answers_.size() && answers_[asked_.size() - 1];
}

InProcessResult RunInProcess(platform::Program program, const std::string& arguments,
                             FakeFileSystem& system, std::vector<bool> answers) {
  CapturedOutput output;
  platform::Screen screen(output, false);
  ScriptedReport report(std::move(answers));
  platform::ExitStatus status = platform::RunWith(program, arguments, screen, report, system);
  return {output.text, report.asked(), status};
}

WholeRun RunOnBook(platform::Program program, const std::string& output, FakeFileSystem& system,
                   std::vector<bool> answers) {
  WholeRun run;
  static_cast<InProcessResult&>(run) = RunInProcess(program, "book", system, std::move(answers));
  auto file = system.files.find(output);
  run.has_output = file != system.files.end();
  if (run.has_output) run.output = file->second;
  return run;
}

WholeRun RunOnBook(platform::Program program, const std::string& input_name,
                   const std::string& input, const std::string& output, std::vector<bool> answers) {
  FakeFileSystem system;
  system.files[input_name] = input;
  return RunOnBook(program, output, system, std::move(answers));
}

}  // namespace testing_support
