// Runs a program's steps in the test process, on a fake file system, with scripted answers to the
// error report and the screen captured.
#ifndef TESTS_SUPPORT_IN_PROCESS_H_
#define TESTS_SUPPORT_IN_PROCESS_H_

#include <ostream>
#include <string>
#include <vector>

#include "platform/context.h"
#include "platform/error_report.h"
#include "platform/exit_status.h"
#include "support/fake_file_system.h"

namespace testing_support {

struct Report {
  int error;  // the error number
  int step;   // the step that raised it
  bool operator==(const Report&) const = default;
};
using Reports = std::vector<Report>;

// As the report shows them: "#75 at Line:86".
void PrintTo(const Report& report, std::ostream* out);

// Answers the error report from a list; once the list is used up every answer is No.
class ScriptedReport : public platform::ErrorReport {
 public:
  explicit ScriptedReport(std::vector<bool> answers) : answers_(std::move(answers)) {}
  bool Ask(platform::ErrorCode code, int step) override;
  const Reports& asked() const { return asked_; }

 private:
  std::vector<bool> answers_;
  Reports asked_;
};

struct InProcessResult {
  std::string screen;  // what the screen sent, as on a pipe
  Reports reports;     // every error report, in order
  platform::ExitStatus status;
};

// Runs `program` with `arguments` as its argument string. The fake keeps the files it wrote.
InProcessResult RunInProcess(platform::Program program, const std::string& arguments,
                             FakeFileSystem& system, std::vector<bool> answers = {});

// A whole run and the file it wrote.
struct WholeRun : InProcessResult {
  std::string output;       // the output file; empty when there is none
  bool has_output = false;  // whether the output file exists
};

// Runs `program` on the base name "book" with the files of `system`; `output` is the name of the
// file it writes, such as "book.wk3".
WholeRun RunOnBook(platform::Program program, const std::string& output, FakeFileSystem& system,
                   std::vector<bool> answers = {});
// The same on a fake file system that holds only `input`, as the file named `input_name`.
WholeRun RunOnBook(platform::Program program, const std::string& input_name,
                   const std::string& input, const std::string& output,
                   std::vector<bool> answers = {});

}  // namespace testing_support

#endif  // TESTS_SUPPORT_IN_PROCESS_H_
