// A stop signal that arrives while a file call waits for the other end of a FIFO, or while one
// endless line is read, ends the run at once as a stop: 128 + the signal, no error report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "support/bytes.h"
#include "support/proc_info.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"

namespace {

using testing_support::BytesRead;
using testing_support::Escaped;
using testing_support::FileExists;
using testing_support::kOstrand;
using testing_support::kPlexmer;
using testing_support::PlainLines;
using testing_support::ProcessResult;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::RunningProgram;
using testing_support::SameBytes;
using testing_support::StatusKb;
using testing_support::SystemCallsVisible;
using testing_support::TempDir;
using testing_support::WriteFile;

// Where the run waits when the signal comes.
enum class Blocked { kOpeningInput, kReadingInput, kWritingOutput, kOpeningOutput };

// Each name becomes part of a test's name, so it may hold only letters, digits and underscores,
// and no two may be alike.
const char* NameOf(Blocked blocked) {
  switch (blocked) {
    case Blocked::kOpeningInput:
      return "OpeningAnInputNoOneWrites";
    case Blocked::kReadingInput:
      return "ReadingAnInputWhoseWriterStalls";
    case Blocked::kWritingOutput:
      return "WritingAnOutputWhoseReaderStalls";
    case Blocked::kOpeningOutput:
      return "OpeningAnOutputNoOneReads";
  }
  return "";
}

// googletest finds this overload by argument-dependent lookup and so prints a parameter in words.
void PrintTo(Blocked blocked, std::ostream* out) { *out << NameOf(blocked); }

// 20,000 lines of 20 bytes come to some 400,000 bytes, while a Linux pipe holds 65,536 by default.
constexpr int kLineWidth = 20;  // of each plain line: 20,000 of them overfill a pipe

using BlockedCase = std::tuple<Program, Blocked, int>;

// sigabbrev_np gives the signal's name without its SIG, so a case on SIGINT ends in "OnSigINT".
std::string CaseName(const testing::TestParamInfo<BlockedCase>& info) {
  const auto& [program, blocked, stop] = info.param;
  return std::string(program.name) + NameOf(blocked) + "OnSig" + sigabbrev_np(stop);
}

class BlockedCallTest : public testing::TestWithParam<BlockedCase> {};

// Each case lays out the files so that just one call can block, then describes in `ready` what
// must also hold before the signal is sent. A signal sent earlier could hit the program in
// start-up or in another call, and the case would prove nothing about the one it names.
TEST_P(BlockedCallTest, EndsAsAStopWithoutAReport) {
  if (!SystemCallsVisible()) GTEST_SKIP() << "/proc does not show where a process waits";
  auto [program, blocked, stop] = GetParam();
  TempDir dir;
  std::string base = dir.File("b");
  std::string input = base + program.input, output = base + program.output;
  std::string fed = PlainLines(2, kLineWidth);
  int other_end = -1;  // the test's end of a FIFO, held open and never moved
  // The two opening cases keep this default: a program held up in open leaves nothing further for
  // the test to look at.
  std::function<bool()> ready = [] { return true; };
  switch (blocked) {
    case Blocked::kOpeningInput:
      // With no writer, a blocking open for reading does not return.
      ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
      break;
    case Blocked::kReadingInput:
      ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
      // Called again and again. The non-blocking open fails until the program holds the reading
      // end, so a failure just means trying at the next call. The two lines go in once, and the
      // descriptor stays open: closing it would give the program an end of file instead of a wait.
      ready = [&] {
        if (other_end < 0) {
          other_end = open(input.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (other_end >= 0 &&
              write(other_end, fed.data(), fed.size()) != static_cast<ssize_t>(fed.size())) {
            ADD_FAILURE() << "the FIFO took less than two lines";
          }
        }
        // Plain lines come out as they went in, so an output as long as the input means both lines
        // are through and the program is back waiting for more.
        return other_end >= 0 && FileExists(output) && ReadFile(output).size() == fed.size();
      };
      break;
    case Blocked::kWritingOutput:
      WriteFile(input, PlainLines(20000, kLineWidth));
      ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
      // Opened before the program starts, so that its own open finds a reader and it gets as far
      // as writing. O_NONBLOCK lets this open return though there is no writer yet.
      other_end = open(output.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GE(other_end, 0);
      ready = [&] {
        int queued = 0;
        return ioctl(other_end, FIONREAD, &queued) == 0 &&
               queued > 0;  // asleep with bytes queued: the pipe is full
      };
      break;
    case Blocked::kOpeningOutput:
      WriteFile(input, fed);
      // No one opens the reading end, so the program's open for writing waits.
      ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
      break;
  }
  RunningProgram run(program.path, {base});
  bool settled = run.WaitUntilBlocked(ready);
  if (settled) kill(run.pid(), stop);
  // The run is over before the test's end is closed. Closed sooner, it would end the wait itself,
  // by an end of file or a broken pipe. The check of `settled` comes last because a failed ASSERT
  // returns at once and would skip the close.
  ProcessResult result = run.Wait();
  if (other_end >= 0) close(other_end);
  ASSERT_TRUE(settled) << "the program never waited there; it wrote " << Escaped(run.err());

  EXPECT_FALSE(result.timed_out) << "still running long after the signal";
  // 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP.
  EXPECT_EQ(result.exit_code, 128 + stop);
  EXPECT_EQ(result.err, "");
  if (blocked == Blocked::kReadingInput) {
    EXPECT_TRUE(SameBytes(fed, ReadFile(output)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fifos, BlockedCallTest,
    testing::Combine(testing::Values(kPlexmer, kOstrand),
                     testing::Values(Blocked::kOpeningInput, Blocked::kReadingInput,
                                     Blocked::kWritingOutput, Blocked::kOpeningOutput),
                     testing::Values(SIGINT, SIGTERM, SIGHUP)),
    CaseName);

class EndlessLineTest : public testing::TestWithParam<Program> {};

// /dev/zero is one line without end: the run must stop between two of its blocks, and write
// nothing of it.
TEST_P(EndlessLineTest, AStopEndsTheRunInsideTheLine) {
  const Program& program = GetParam();
  TempDir dir;
  std::string base = dir.File("b");
  // The program builds its input's name from the base, so a link under that name leads it to the
  // device.
  std::filesystem::create_symlink("/dev/zero", base + program.input);
  RunningProgram run(program.path, {base});
  constexpr long long kLimitKb = 1 << 20;  // a program that ignores the stop is killed here
  // Serves as the condition of both waits below, so the memory limit of 1,048,576 kB holds before
  // the signal and after it.
  auto watch = [&] {
    if (StatusKb(run.pid(), "VmRSS") > kLimitKb) kill(run.pid(), SIGKILL);
    return run.Ended();
  };
  // Past 8,388,608 bytes the program is surely inside the line. The wait also finishes when the
  // program ends early, hence the second test of Ended.
  bool reading =
      run.WaitUntil([&] { return BytesRead(run.pid()) > (8 << 20) || watch(); }) && !run.Ended();
  if (reading) kill(run.pid(), SIGINT);
  bool ended = run.WaitUntil(watch);
  ProcessResult result = run.Wait();
  ASSERT_TRUE(reading) << "the program never read 8 MB of the line";

  EXPECT_TRUE(ended) << "still running long after the signal";
  // A SIGKILL from `watch` shows up here as the ending signal; a program that stops by itself
  // exits and leaves 0.
  EXPECT_EQ(result.signal, 0) << "killed when its memory passed 1 GB";
  EXPECT_EQ(result.exit_code, 128 + SIGINT);
  EXPECT_EQ(result.err, "");
  // The output has been created, but stays empty because no line was ever complete.
  EXPECT_TRUE(FileExists(base + program.output));
  EXPECT_EQ(ReadFile(base + program.output).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(DevZero, EndlessLineTest, testing::Values(kPlexmer, kOstrand),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
