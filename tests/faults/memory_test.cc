// Memory: running out of it during start-up is a Critical Error, not an abort; an endless answer
// line does not grow the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "support/bytes.h"
#include "support/proc_info.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"
#include "support/sanitizer.h"

namespace faults {
namespace {

using testing_support::BytesRead;
using testing_support::Escaped;
using testing_support::kAddressSanitizer;
using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::RunningProgram;
using testing_support::RunProgram;
using testing_support::StatusKb;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(AddressSpaceLimitTest, NoLimitEndsARunWithASignal) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit tried here";
  // Where the loader stops failing and the run starts to fit depends on the build: a coarse walk
  // finds the first limit the run fits in, a fine one the stretch below it. Each limit must
  // give a whole run, a Critical Error, or a loader that could not map the program or ran out of
  // memory itself (not the program's fault), never an abort or another signal.
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    WriteFile(dir.File(std::string("b") + program.input), ReadFile(program.fixture));
    int critical = 0;
    auto run_within = [&](rlim_t kb) {
      ProcessOptions options;
      options.limits = {{RLIMIT_AS, kb * 1024}};
      options.patience = kPatience;
      auto run = RunProgram(program.path, {dir.File("b")}, options);
      // The program itself never ends with 127, so a 127 is the loader's, whatever it says; the
      // program has then shown nothing of its own.
      bool loader = run.exit_code == 127 && run.out.empty() &&
                    run.err.find("Critical Error") == std::string::npos &&
                    run.err.find("Unhandled Error") == std::string::npos;
      bool out_of_memory =
          run.exit_code == 1 && run.err.find("Critical Error") != std::string::npos;
      if (out_of_memory) ++critical;
      EXPECT_TRUE(run.exit_code == 0 || loader || out_of_memory)
          << kb << " kB: status " << run.exit_code << ", signal " << run.signal << ", "
          << Escaped(run.err);
      return run.exit_code == 0;
    };
    rlim_t fits = 1024;
    while (fits < 64 * 1024 && !run_within(fits)) fits += 256;
    ASSERT_LT(fits, 64 * 1024u) << "the run never fitted";
    for (rlim_t kb = fits > 2048 ? fits - 1024 : 1024; kb < fits; kb += 8) run_within(kb);
    EXPECT_GT(critical, 0) << "no limit ran out of memory after the loader";
  }
}

TEST(AnswerLineTest, AnEndlessAnswerLineKeepsTheProcessSmall) {
  TempDir dir;  // BASE.wk2 is missing: the report asks at step 27
  ProcessOptions options;
  options.input_file = "/dev/zero";
  RunningProgram run(kPlexmer.path, {dir.File("b")}, options);
  ASSERT_TRUE(run.WaitForError("Continue? (y/n) ")) << Escaped(run.err());
  long long start_kb = StatusKb(run.pid(), "VmHWM");
  long long start_read = BytesRead(run.pid());
  ASSERT_GT(start_kb, 0);
  ASSERT_GE(start_read, 0);
  constexpr long long kRead = 4 << 20;
  run.WaitUntil([&] { return BytesRead(run.pid()) - start_read >= kRead || run.Ended(); });
  long long read = BytesRead(run.pid()) - start_read;
  long long grown_kb = StatusKb(run.pid(), "VmHWM") - start_kb;
  ASSERT_FALSE(run.Ended()) << "the program ended: " << Escaped(run.err());
  EXPECT_GE(read, 1 << 20) << "the program hardly read its answer";
  EXPECT_LT(grown_kb, 1024) << "after reading " << read << " bytes of one answer line";
  kill(run.pid(), SIGINT);
  auto result = run.Wait();
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 128 + SIGINT);
}

}  // namespace
}  // namespace faults
