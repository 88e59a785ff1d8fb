// An output that is the input under another name, or that another run reads or writes, is refused
// at its open (error 70) and left as it was, byte for byte; an input that another run writes is
// refused at its open. Pipes and devices are shared by every run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"
#include "support/without_root.h"

namespace faults {
namespace {

using testing_support::CanDropRoot;
using testing_support::FileExists;
using testing_support::kNobody;
using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::ReportText;
using testing_support::RunningProgram;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

ProcessOptions Answers(const std::string& input) {
  ProcessOptions options;
  options.input = input;
  options.patience = kPatience;
  return options;
}

// An input that did not open is the same file all the same: its user, who runs the program, may
// write it but not read it, so only the output's open, through the link, succeeds.
TEST(OutputIsInputTest, ALinkFromTheOutputToTheInputIsDenied) {
  std::string yes;
  for (int i = 0; i < 100; ++i) yes += "y\n";
  const struct Case {
    bool unreadable;
    std::string answers;
    bool answered_once;  // the run ends at the output's report
  } cases[] = {
      {false, "n\n", true}, {false, "y\n", false}, {true, "y\nn\n", true}, {true, yes, false}};
  const bool can_drop_root = CanDropRoot();
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (bool hard : {true, false}) {
      for (const Case& c : cases) {
        if (c.unreadable && !can_drop_root) continue;
        SCOPED_TRACE(std::string(program.name) + (hard ? " hard link, " : " symbolic link, ") +
                     (c.unreadable ? "unreadable, " : "") + (c.answers == yes ? "yes" : c.answers));
        TempDir dir;
        std::string input = dir.File(std::string("b") + program.input);
        std::string output = dir.File(std::string("b") + program.output);
        std::string bytes = ReadFile(program.fixture);
        WriteFile(input, bytes);
        ProcessOptions options = Answers(c.answers);
        std::string path = program.path;
        std::string denied = ReportText(70, program.open_output, "Permission denied");
        if (c.unreadable) {
          path = dir.CopyOfProgram(program.path);
          ASSERT_EQ(chown(input.c_str(), kNobody, kNobody), 0);
          ASSERT_EQ(chmod(input.c_str(), 0200), 0);
          options.without_root = true;
          denied = ReportText(70, program.open_input, "Permission denied") + denied;
        }
        if (hard) {
          std::filesystem::create_hard_link(input, output);
        } else {
          std::filesystem::create_symlink(input, output);
        }
        // An output that overwrites its own input may grow without end: the limit ends it.
        options.limits = {{RLIMIT_FSIZE, 1 << 20}};
        auto run = RunProgram(path, {dir.File("b")}, options);
        EXPECT_FALSE(run.timed_out);
        EXPECT_EQ(run.err.substr(0, denied.size()), denied);
        if (c.answered_once) {
          EXPECT_EQ(run.err, denied);
        }
        EXPECT_EQ(run.exit_code, 1);
        std::string left = ReadFile(input);
        EXPECT_EQ(left.size(), bytes.size());
        if (left.size() == bytes.size()) {
          EXPECT_TRUE(SameBytes(bytes, left));
        }
      }
    }
  }
}

// A reader holds its input shared, a writer its output alone: what the test holds stands for
// another run.
TEST(LockedOutputTest, AnOutputAnotherReadsOrWritesIsDeniedAndLeftAlone) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (int held : {LOCK_EX, LOCK_SH}) {
      SCOPED_TRACE(std::string(program.name) + (held == LOCK_EX ? " written" : " read"));
      TempDir dir;
      std::string output = dir.File(std::string("b") + program.output);
      WriteFile(dir.File(std::string("b") + program.input), ReadFile(program.fixture));
      WriteFile(output, "old");
      int holder = open(output.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(holder, 0);
      ASSERT_EQ(flock(holder, held | LOCK_NB), 0);
      auto run = RunProgram(program.path, {dir.File("b")}, Answers("n\n"));
      close(holder);
      EXPECT_EQ(run.err, ReportText(70, program.open_output, "Permission denied"));
      EXPECT_EQ(run.exit_code, 1);
      EXPECT_EQ(ReadFile(output), "old");
    }
  }
}

TEST(LockedInputTest, AnInputAnotherWritesIsDeniedAndOneAnotherReadsIsShared) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (int held : {LOCK_EX, LOCK_SH}) {
      SCOPED_TRACE(std::string(program.name) + (held == LOCK_EX ? " written" : " read"));
      TempDir dir;
      std::string input = dir.File(std::string("b") + program.input);
      std::string output = dir.File(std::string("b") + program.output);
      WriteFile(input, ReadFile(program.fixture));
      int holder = open(input.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(holder, 0);
      ASSERT_EQ(flock(holder, held | LOCK_NB), 0);
      auto run = RunProgram(program.path, {dir.File("b")}, Answers("n\n"));
      close(holder);
      if (held == LOCK_EX) {
        EXPECT_EQ(run.err, ReportText(70, program.open_input, "Permission denied"));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_FALSE(FileExists(output));
      } else {
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_TRUE(SameBytes(ReadFile(program.result), ReadFile(output)));
      }
    }
  }
}

TEST(LockedInputTest, PlexmerLeavesAWk3ThatOstrandIsStillReading) {
  TempDir dir;
  std::string base = dir.File("b");
  WriteFile(base + ".wk2", ReadFile(kPlexmer.fixture));
  std::string bytes = ReadFile(kOstrand.fixture);
  WriteFile(base + ".wk3", bytes);
  std::filesystem::create_symlink("/dev/full", base + ".fyx");
  // Its first write fails, and it waits at the question with BASE.wk3 open.
  RunningProgram reader(kOstrand.path, {base});
  ASSERT_TRUE(reader.WaitForError("Continue? (y/n) "));

  auto writer = RunProgram(kPlexmer.path, {base}, Answers("n\n"));
  EXPECT_EQ(writer.err, ReportText(70, 28, "Permission denied"));
  EXPECT_EQ(writer.exit_code, 1);
  EXPECT_TRUE(SameBytes(bytes, ReadFile(base + ".wk3")));

  reader.Send("n\n");
  EXPECT_EQ(reader.Wait().exit_code, 1);
}

// /dev/null, reached through links, as the input of the first run and the output of both.
TEST(SharedDeviceTest, RunsThatShareADeviceDoNotHoldItFromEachOther) {
  for (bool input : {false, true}) {
    SCOPED_TRACE(input ? "the first run's input" : "the first run's output");
    TempDir dir;
    std::string first = dir.File("first"), second = dir.File("second");
    if (input) {
      // An empty input: the first read asks at step 29.
      std::filesystem::create_symlink("/dev/null", first + ".wk2");
    } else {
      WriteFile(first + ".wk2", "% a\r\n% b\r\n");
      std::filesystem::create_symlink("/dev/null", first + ".wk3");
    }
    RunningProgram waiting(kPlexmer.path, {first});
    ASSERT_TRUE(waiting.WaitForError("Continue? (y/n) "));

    WriteFile(second + ".wk2", ReadFile(kPlexmer.fixture));
    std::filesystem::create_symlink("/dev/null", second + ".wk3");
    auto run = RunProgram(kPlexmer.path, {second}, Answers(""));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_code, 0);

    waiting.Send("n\n");
    EXPECT_EQ(waiting.Wait().exit_code, 1);
  }
}

TEST(LockedOutputTest, ASecondRunOnOneBaseNameLeavesTheFirstOnesOutputAlone) {
  TempDir dir;
  std::string base = dir.File("b");
  WriteFile(base + ".wk2", "% a\r\n% b\r\n");
  // Without an index line the first run copies both lines, then asks at step 35 and waits there.
  RunningProgram first(kPlexmer.path, {base});
  ASSERT_TRUE(first.WaitForError("Continue? (y/n) "));
  WriteFile(base + ".wk2", "% c\r\n");  // what a second run would write, were it let in

  auto second = RunProgram(kPlexmer.path, {base}, Answers("n\n"));
  EXPECT_EQ(second.err, ReportText(70, 28, "Permission denied"));
  EXPECT_EQ(second.exit_code, 1);
  EXPECT_TRUE(SameBytes("% a\r\n% b\r\n", ReadFile(base + ".wk3")));
  // Nor may ostrand read the half-made file.
  auto reader = RunProgram(kOstrand.path, {base}, Answers("n\n"));
  EXPECT_EQ(reader.err, ReportText(70, 24, "Permission denied"));
  EXPECT_EQ(reader.exit_code, 1);
  EXPECT_FALSE(FileExists(base + ".fyx"));

  first.Send("n\n");
  auto ended = first.Wait();
  EXPECT_EQ(ended.err, ReportText(62, 35, "Input past end of file"));
  EXPECT_EQ(ended.exit_code, 1);
  EXPECT_TRUE(SameBytes("% a\r\n% b\r\n", ReadFile(base + ".wk3")));
}

}  // namespace
}  // namespace faults
