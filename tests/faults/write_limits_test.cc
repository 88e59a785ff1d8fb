// A write that fails half way, at the file size limit or on a full disk, leaves the output made
// of whole lines: the line it failed on stands whole or not at all.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"

namespace faults {
namespace {

using testing_support::Escaped;
using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::PlainLines;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::ReportText;
using testing_support::RunningProgram;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFile;

// Runs the built programs until a write fails, at a file size limit or on a small full tmpfs, and
// checks the error 75 report and the bytes left in the output. The input doubles as the expected
// output, since the plain lines pass through unchanged. LinesOf splits both texts for
// WholeLinesInOrder, which accepts gaps; starts_with is added where the run ends at its first
// failure and so can leave none.
const std::string kAccessError = "Path/File access error";

// Text after the last CR LF counts as a line, but a final CR LF adds no empty one: "a\r\nb" gives
// "a" and "b", "a\r\n" gives "a".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Passes when `written` ends with CR LF and each of its lines is a line of `whole`, in order.
testing::AssertionResult WholeLinesInOrder(const std::string& whole, const std::string& written) {
  if (!written.empty() && !written.ends_with("\r\n")) {
    return testing::AssertionFailure()
           << "ends inside a line: " << Escaped(written.substr(written.size() - 30));
  }
  std::vector<std::string> all = LinesOf(whole);
  // The position in `all` moves forward only, so with a, b, c in the run, a, c passes and c, a
  // fails.
  size_t next = 0;
  for (const std::string& line : LinesOf(written)) {
    while (next < all.size() && all[next] != line) ++next;
    if (next == all.size()) {
      return testing::AssertionFailure()
             << "not a line of the run, or out of order: " << Escaped(line);
    }
    // Stepping past the match makes a repeated line need a second copy in `whole`.
    ++next;
  }
  return testing::AssertionSuccess();
}

TEST(FileSizeLimitTest, TheWriteFailsWithError75AndTheOutputHoldsWholeLines) {
  constexpr rlim_t kLimit = 64 * 1024;  // ulimit -f 64
  struct Case {
    Program program;
    int width;  // a plain line short enough that ostrand does not wrap it
  };
  for (const Case& c : {Case{kPlexmer, 98}, Case{kOstrand, 78}}) {
    SCOPED_TRACE(c.program.name);
    TempDir dir;
    std::string lines = PlainLines(2000, c.width);
    WriteFile(dir.File(std::string("b") + c.program.input), lines);
    ProcessOptions options;
    options.limits = {{RLIMIT_FSIZE, kLimit}};
    options.patience = kPatience;
    auto run = RunProgram(c.program.path, {dir.File("b")}, options);
    // Passing RLIMIT_FSIZE raises SIGXFSZ, which kills a process by default; 0 shows that the
    // program met the limit as a failed write.
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, ReportText(75, c.program.copy_line, kAccessError) + "\n");
    size_t line = static_cast<size_t>(c.width) + 2;
    std::string written = ReadFile(dir.File(std::string("b") + c.program.output));
    // With CR LF a line takes 100 bytes for Plexmer and 80 for Ostrand, so 65536 rounds down to
    // 65500 and 65520.
    EXPECT_EQ(written.size(), kLimit / line * line) << "whole lines up to the limit";
    EXPECT_TRUE(WholeLinesInOrder(lines, written));
    EXPECT_TRUE(lines.starts_with(written));
  }
}

// A 64 KiB tmpfs in a mount namespace of the test's own, so it goes with the test process.
class FullDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    // The private remount has to come before the tmpfs, or the new mount could spread to the
    // namespace this one was copied from.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
      GTEST_SKIP() << "no mount namespace of the test's own";
    }
    disk_ = dir_.File("disk");
    std::filesystem::create_directory(disk_);
    if (mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "a tmpfs cannot be mounted here";
    }
    mounted_ = true;
    // Only the output fills the disk: the input lies outside it.
    input_ = PlainLines(3000, 98);
    WriteFile(dir_.File("big.wk2"), input_);
    std::filesystem::create_symlink(dir_.File("big.wk2"), disk_ + "/b.wk2");
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, hence the flag. The unmount comes before the
    // members are destroyed, so `disk_` is no mount point when `dir_` goes.
    if (mounted_) umount2(disk_.c_str(), MNT_DETACH);
  }

  TempDir dir_;
  std::string disk_;
  bool mounted_ = false;
  std::string input_;
};

TEST_F(FullDiskTest, AnsweredNoTheOutputIsAPrefixOfWholeLines) {
  ProcessOptions options;
  options.input = "n\n";
  options.patience = kPatience;
  auto run = RunProgram(kPlexmer.path, {disk_ + "/b"}, options);
  EXPECT_EQ(run.err, ReportText(75, 34, kAccessError));
  EXPECT_EQ(run.exit_code, 1);
  std::string written = ReadFile(disk_ + "/b.wk3");
  // An empty output would pass both checks below.
  EXPECT_GT(written.size(), 0u);
  EXPECT_TRUE(WholeLinesInOrder(input_, written));
  EXPECT_TRUE(input_.starts_with(written));
}

TEST_F(FullDiskTest, AfterSpaceIsFreedAndYesTheNextLineStandsOnALineOfItsOwn) {
  // The filler takes half of the 64 KiB, so the first failure comes early and removing the file
  // gives 32 KiB back.
  WriteFile(disk_ + "/filler", std::string(32 * 1024, 'f'));
  RunningProgram run(kPlexmer.path, {disk_ + "/b"});
  ASSERT_TRUE(run.WaitForError("Continue? (y/n) ")) << Escaped(run.err());
  std::string before = ReadFile(disk_ + "/b.wk3");
  EXPECT_TRUE(WholeLinesInOrder(input_, before));
  std::filesystem::remove(disk_ + "/filler");
  run.Send("y\n");
  ASSERT_TRUE(run.WaitForError("Continue? (y/n) "))
      << "the freed space filled again: " << Escaped(run.err());
  run.Send("n\n");
  auto result = run.Wait();
  EXPECT_EQ(result.err, ReportText(75, 34, kAccessError) + ReportText(75, 34, kAccessError));
  EXPECT_EQ(result.exit_code, 1);
  std::string written = ReadFile(disk_ + "/b.wk3");
  EXPECT_GT(written.size(), before.size() + 16 * 1024) << "the run did not go on after Yes";
  // No prefix check here: the line whose write failed may be missing from the middle.
  EXPECT_TRUE(WholeLinesInOrder(input_, written));
}

}  // namespace
}  // namespace faults
