// Whole runs of Plexmer in the test process, on a fake file system.
#ifndef TESTS_MERGE_WHOLE_RUN_H_
#define TESTS_MERGE_WHOLE_RUN_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "merge/plexmer.h"
#include "support/fake_file_system.h"
#include "support/in_process.h"

namespace merge {

// The lines, each followed by CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (auto line : lines) text.append(line).append("\r\n");
  return text;
}

// The screen of a run that shows the banner and `marks` progress marks, on a pipe.
inline std::string Marks(int marks) { return "Plexmer: " + std::string(marks, '.') + "\n"; }

struct Outcome {
  std::string wk3;  // "<none>" when the run made no BASE.wk3
  testing_support::InProcessResult result;
};

// Runs Plexmer on the base name "b", with the files of `system`.
inline Outcome RunOn(testing_support::FakeFileSystem& system, std::vector<bool> answers = {}) {
  auto result = testing_support::RunInProcess(Run, "b", system, std::move(answers));
  auto wk3 = system.files.find("b.wk3");
  return {wk3 == system.files.end() ? "<none>" : wk3->second, result};
}

// Runs Plexmer on the base name "b" with `wk2` as b.wk2.
inline Outcome RunOn(const std::string& wk2, std::vector<bool> answers = {}) {
  testing_support::FakeFileSystem system;
  system.files["b.wk2"] = wk2;
  return RunOn(system, std::move(answers));
}

}  // namespace merge

#endif  // TESTS_MERGE_WHOLE_RUN_H_
