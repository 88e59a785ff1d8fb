#include "support/process.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/running_program.h"

namespace testing_support {

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  RunningProgram run(program, arguments, options);
  run.CloseInput();
  return run.Wait(options.patience);
}

std::string ReportText(int error, int step, const std::string& message) {
  return "Unhandled Error #" + std::to_string(error) + "\nLine:" + std::to_string(step) + "\n" +
         message + "\nContinue? (y/n) ";
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ixtest.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

void TempDir::OpenToAll() const {
  std::filesystem::permissions(
      path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                 std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                 std::filesystem::perms::others_exec);
}

std::string TempDir::CopyOfProgram(const std::string& program) const {
  OpenToAll();
  std::string copy = File(std::filesystem::path(program).filename().string());
  std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(
      copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                std::filesystem::perms::others_exec);
  return copy;
}

}  // namespace testing_support
