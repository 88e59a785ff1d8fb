// Whole runs of Ostrand in the test process, on a fake file system.
#ifndef TESTS_FINISH_WHOLE_RUN_H_
#define TESTS_FINISH_WHOLE_RUN_H_

#include <string>
#include <vector>

#include "finish/ostrand.h"
#include "support/fake_file_system.h"
#include "support/in_process.h"

namespace finish {

// Ostrand on "book" in `system`, answering the error reports from `answers` (then No).
inline testing_support::WholeRun RunOstrand(testing_support::FakeFileSystem& system,
                                            std::vector<bool> answers = {}) {
  return testing_support::RunOnBook(Run, "book.fyx", system, std::move(answers));
}

// Ostrand on "book" with `wk3` as book.wk3.
inline testing_support::WholeRun RunOstrand(const std::string& wk3,
                                            std::vector<bool> answers = {}) {
  return testing_support::RunOnBook(Run, "book.wk3", wk3, "book.fyx", std::move(answers));
}

}  // namespace finish

#endif  // TESTS_FINISH_WHOLE_RUN_H_
