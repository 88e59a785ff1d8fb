// Whole runs of Plexmer in the test process, on a fake file system.
#ifndef TESTS_MERGE_WHOLE_RUN_H_
#define TESTS_MERGE_WHOLE_RUN_H_

#include <string>
#include <vector>

#include "merge/plexmer.h"
#include "support/fake_file_system.h"
#include "support/in_process.h"

namespace merge {

// The screen of a run that shows the banner and `marks` progress marks, on a pipe.
inline std::string Marks(int marks) { return "Plexmer: " + std::string(marks, '.') + "\n"; }

// Plexmer on "book" in `system`, answering the error reports from `answers` (then No).
inline testing_support::WholeRun RunPlexmer(testing_support::FakeFileSystem& system,
                                            std::vector<bool> answers = {}) {
  return testing_support::RunOnBook(Run, "book.wk3", system, std::move(answers));
}

// Plexmer on "book" with `wk2` as book.wk2.
inline testing_support::WholeRun RunPlexmer(const std::string& wk2,
                                            std::vector<bool> answers = {}) {
  return testing_support::RunOnBook(Run, "book.wk2", wk2, "book.wk3", std::move(answers));
}

}  // namespace merge

#endif  // TESTS_MERGE_WHOLE_RUN_H_
