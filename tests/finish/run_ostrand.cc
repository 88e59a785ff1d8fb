/*
 * Runs Ostrand in the test process on a fake file system under the base name "book" and condenses
 * what came of it into an Outcome. The overload that takes text puts it into a fresh file system
 * as book.wk3 and passes on to the other one, which reads book.fyx back from that system after the
 * run. The Crlf helpers build input and expected text in the same form, a CR LF behind each line.
 */
#include "run_ostrand.h"

#include "finish/ostrand.h"
#include "support/in_process.h"

namespace finish {

Outcome RunOstrand(testing_support::FakeFileSystem& system, std::vector<bool> answers) {
  auto result = testing_support::RunInProcess(Run, "book", system, std::move(answers));
  Outcome outcome;
  // A find and not [], which would add an empty book.fyx to the caller's system and hide that none
  // was written.
  auto fyx = system.files.find("book.fyx");
  outcome.has_fyx = fyx != system.files.end();
  if (outcome.has_fyx) outcome.fyx = fyx->second;
  outcome.screen = result.screen;
  for (const auto& report : result.reports) {
    // The blank goes ahead of each report but the first: errors 53 at step 24 and 52 at step 31
    // become "53@24 52@31".
    if (!outcome.reports.empty()) outcome.reports += ' ';
    outcome.reports += std::to_string(report.error) + "@" + std::to_string(report.step);
  }
  outcome.status = result.status;
  return outcome;
}

Outcome RunOstrand(std::string_view wk3, std::vector<bool> answers) {
  testing_support::FakeFileSystem system;
  system.files["book.wk3"] = std::string(wk3);
  return RunOstrand(system, std::move(answers));
}

std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (auto line : lines) text.append(line).append("\r\n");
  return text;
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace finish
