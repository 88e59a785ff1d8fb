// Stops each program with a signal in the middle of a large run. What it leaves must be a prefix
// of the output of an unstopped run, made of whole lines, and it must exit with 128 + the signal.
// The input comes through a named pipe, so the run is sure to be in its middle when the signal
// arrives: the program cannot end before the test has fed it the rest.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "generator/work_file.h"
#include "support/bytes.h"
#include "support/child.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"

namespace {

using std::chrono::steady_clock;
using testing_support::Child;
using testing_support::Escaped;
using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::StartChild;
using testing_support::TempDir;
using testing_support::WriteAll;
using testing_support::WriteFile;

constexpr std::int64_t kLines = 200'000;

// What `program` writes from `input` when nothing stops it.
std::string UnstoppedOutput(const Program& program, const std::string& input) {
  TempDir dir;
  std::string base = dir.File("whole");
  WriteFile(base + program.input, input);
  ProcessResult result = RunProgram(program.path, {base});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  return ReadFile(base + program.output);
}

std::string IndexFile() {
  std::ostringstream out;
  generator::WriteIndexFile(7, kLines, out);
  return out.str();
}

// The input of `program`: a generated BASE.wk2, or the BASE.wk3 that plexmer makes of it.
std::string InputOf(const Program& program) {
  std::string index = IndexFile();
  return program.path == kPlexmer.path ? index : UnstoppedOutput(kPlexmer, index);
}

// Starts `program` on `base` with standard input, output and error on /dev/null.
pid_t Start(const Program& program, const std::string& base) {
  ProcessOptions options;
  options.input_file = options.output_file = options.error_file = "/dev/null";
  Child child = StartChild(program.path, {base}, options);
  close(child.out);
  close(child.err);
  return child.pid;
}

// The writing end of the pipe `path`, as soon as the program has opened its reading end.
int OpenWriter(const std::string& path) {
  for (auto start = steady_clock::now(); steady_clock::now() - start < kPatience;) {
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      fcntl(fd, F_SETFL, 0);
      return fd;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return -1;
}

bool WaitForOutput(const std::string& path) {
  for (auto start = steady_clock::now(); steady_clock::now() - start < kPatience;) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && info.st_size > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Feeds the rest of the input, without ever blocking, until the program has ended, and gives its
// wait status; a program that has not ended by then is killed (SIGKILL).
int FeedUntilEnd(int fd, pid_t pid, std::string_view rest) {
  fcntl(fd, F_SETFL, O_NONBLOCK);
  int status = 0;
  for (auto start = steady_clock::now(); steady_clock::now() - start < kPatience;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    ssize_t put = rest.empty() ? 0 : write(fd, rest.data(), std::min<size_t>(rest.size(), 4096));
    if (put > 0) {
      rest.remove_prefix(static_cast<size_t>(put));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (rest.empty() && fd >= 0) {
      close(fd);  // the end of the input: a program that ignored the signal now ends normally
      fd = -1;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return status;
}

struct StopCase {
  const char* name;
  Program program;
  int signal;
};

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

class StopTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopTest, LeavesWholeLinesOfAnUnstoppedRun) {
  signal(SIGPIPE, SIG_IGN);  // a program that has ended closes the pipe under the test
  const StopCase& stop = GetParam();
  const Program& program = stop.program;
  std::string input = InputOf(program);
  std::string whole = UnstoppedOutput(program, input);
  ASSERT_FALSE(whole.empty());

  TempDir dir;
  std::string base = dir.File("stopped");
  ASSERT_EQ(mkfifo((base + program.input).c_str(), 0600), 0);
  pid_t pid = Start(program, base);
  ASSERT_GT(pid, 0);
  int fd = OpenWriter(base + program.input);
  if (fd < 0) kill(pid, SIGKILL);
  ASSERT_GE(fd, 0) << "the program never opened its input";
  size_t half = input.size() / 2;
  bool fed =
      WriteAll(fd, std::string_view(input).substr(0, half)) && WaitForOutput(base + program.output);
  if (fed) kill(pid, stop.signal);
  int status = FeedUntilEnd(fd, pid, std::string_view(input).substr(half));
  ASSERT_TRUE(fed) << "the program ended or wrote nothing before the signal";

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + stop.signal);
  std::string written = ReadFile(base + program.output);
  EXPECT_GT(written.size(), 0u);
  EXPECT_LT(written.size(), whole.size()) << "the run was not stopped in its middle";
  EXPECT_TRUE(written.ends_with("\r\n"))
      << "ends inside a line: "
      << Escaped(written.substr(written.size() - std::min<size_t>(written.size(), 40)));
  EXPECT_TRUE(SameBytes(whole.substr(0, written.size()), written));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopTest,
                         testing::Values(StopCase{"PlexmerOnSigint", kPlexmer, SIGINT},
                                         StopCase{"OstrandOnSigint", kOstrand, SIGINT},
                                         StopCase{"PlexmerOnSigterm", kPlexmer, SIGTERM}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
