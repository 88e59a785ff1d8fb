// Runs Ostrand's steps in the test process on a fake BASE.wk3 named book.wk3.
#ifndef TESTS_FINISH_RUN_OSTRAND_H_
#define TESTS_FINISH_RUN_OSTRAND_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exit_status.h"
#include "support/fake_file_system.h"

namespace finish {

struct Outcome {
  std::string fyx;  // book.fyx, empty when there is none
  bool has_fyx = false;
  std::string screen;   // what the screen sent, as on a pipe
  std::string reports;  // "error@step" for each error report, blank-separated
  platform::ExitStatus status = platform::kExitSuccess;
};

// Ostrand on "book" in `system`, answering the error reports from `answers` (then No).
Outcome RunOstrand(testing_support::FakeFileSystem& system, std::vector<bool> answers = {});
// Ostrand on "book" with `wk3` as book.wk3.
Outcome RunOstrand(std::string_view wk3, std::vector<bool> answers = {});

// The lines each followed by CR LF, as a work file holds them.
std::string Crlf(std::initializer_list<std::string_view> lines);
std::string Crlf(const std::vector<std::string>& lines);

}  // namespace finish

#endif  // TESTS_FINISH_RUN_OSTRAND_H_
