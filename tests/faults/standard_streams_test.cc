// Standard input, output and error: a closed one is never taken by a work file, one that is a
// work file never writes into it, one that cannot be read answers No, and screen and report that
// share one pipe or one terminal stand in the order the run made them.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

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
using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::ReportText;
using testing_support::RunningProgram;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(ClosedStreamTest, AClosedStandardErrorLosesTheReportsOnly) {
  // The input is missing, so the output is the first file the run opens after the report.
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    ProcessOptions options;
    options.input = "y\nn\n";
    options.no_error = true;
    options.patience = kPatience;
    auto run = RunProgram(program.path, {dir.File("b")}, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(SameBytes("", ReadFile(dir.File(std::string("b") + program.output))));
  }
}

TEST(ClosedStreamTest, ClosedInputAndOutputLoseTheScreenOnly) {
  // More index lines than a screen row has columns, so the row of marks is shown mid-run.
  std::string input = "% index\r\n";
  for (int i = 0; i < 300; ++i) {
    input +=
        "1234567entry " + std::to_string(i) + "}\\leaderfill " + std::to_string(i) + ". \\par\r\n";
  }
  TempDir dir;
  WriteFile(dir.File("whole.wk2"), input);
  auto whole = RunProgram(kPlexmer.path, {dir.File("whole")});
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  WriteFile(dir.File("b.wk2"), input);
  ProcessOptions options;
  options.no_input = true;
  options.no_output = true;
  options.patience = kPatience;
  auto run = RunProgram(kPlexmer.path, {dir.File("b")}, options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("whole.wk3")), ReadFile(dir.File("b.wk3"))));
}

TEST(ClosedStreamTest, AClosedStandardInputAnswersNo) {
  // Behind the byte 26 the run reads nothing of its own, but a block read has gone past it:
  // answers placed there would be read if the input took the place of standard input.
  std::string input = "% a\r\n% b\r\n\x1a";
  input.resize(1 << 17, 'x');
  for (int i = 0; i < 6; ++i) input += "y\n";
  TempDir dir;
  WriteFile(dir.File("b.wk2"), input);
  ProcessOptions options;
  options.no_input = true;
  options.patience = kPatience;
  auto run = RunProgram(kPlexmer.path, {dir.File("b")}, options);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, ReportText(62, 35, "Input past end of file") + "\n");
  EXPECT_TRUE(SameBytes("% a\r\n% b\r\n", ReadFile(dir.File("b.wk3"))));
}

// Plexmer on a missing input, the report answered No, its streams as `options` sets them.
ProcessResult MissingInputAnsweredNo(ProcessOptions options) {
  TempDir dir;
  options.input = "n\n";
  options.patience = kPatience;
  auto run = RunProgram(kPlexmer.path, {dir.File("b")}, options);
  EXPECT_EQ(run.exit_code, 1);
  return run;
}

TEST(SharedScreenTest, OnOnePipeTheScreenRowComesAheadOfTheReport) {
  ProcessOptions options;
  options.error_to_output = true;
  auto run = MissingInputAnsweredNo(options);
  size_t report = run.out.find("Unhandled Error #53");
  ASSERT_NE(report, std::string::npos) << Escaped(run.out);
  EXPECT_EQ(run.out.rfind("Plexmer: ", report), 0u) << Escaped(run.out);
}

TEST(SharedScreenTest, OnATerminalTheReportStartsOnARowOfItsOwn) {
  ProcessOptions options;
  options.on_terminal = true;
  auto run = MissingInputAnsweredNo(options);
  const std::string& shown = run.out;  // the pty shows each \n as \r\n
  size_t banner = shown.find("\x1b[97;44mPlexmer: ");
  size_t report = shown.find("\r\nUnhandled Error #53\r\nLine:27\r\n");
  EXPECT_NE(banner, std::string::npos) << "bright white on blue: " << Escaped(shown);
  ASSERT_NE(report, std::string::npos) << Escaped(shown);
  EXPECT_LT(banner, report) << Escaped(shown);
  EXPECT_NE(shown.find("\x1b[0m", report), std::string::npos)
      << "colours reset: " << Escaped(shown);
}

TEST(WorkFileStreamTest, AScreenSentIntoAWorkFileIsLost) {
  // As `program b > b.out` and `program b 1<> b.in` would run.
  for (const Program& program : {kPlexmer, kOstrand}) {
    for (bool into_input : {false, true}) {
      SCOPED_TRACE(std::string(program.name) +
                   (into_input ? " into the input" : " into the output"));
      TempDir dir;
      std::string input = dir.File(std::string("b") + program.input);
      std::string output = dir.File(std::string("b") + program.output);
      const std::string bytes = ReadFile(program.fixture);
      WriteFile(input, bytes);
      ProcessOptions options;
      options.output_file = into_input ? input : output;
      options.patience = kPatience;
      auto run = RunProgram(program.path, {dir.File("b")}, options);
      EXPECT_EQ(run.exit_code, 0) << Escaped(run.err);
      EXPECT_TRUE(SameBytes(bytes, ReadFile(input)));
      EXPECT_TRUE(SameBytes(ReadFile(program.result), ReadFile(output)));
    }
  }
}

TEST(WorkFileStreamTest, ReportsSentIntoTheOutputAreLost) {
  // The input is missing: after each Yes the run goes on and reports again, into the output.
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir shown, lost;
    ProcessOptions options;
    options.input = "y\ny\ny\nn\n";
    options.patience = kPatience;
    auto reference = RunProgram(program.path, {shown.File("b")}, options);
    ASSERT_NE(reference.err.find("Unhandled Error #52"), std::string::npos);
    std::string output = lost.File(std::string("b") + program.output);
    options.error_file = output;
    auto run = RunProgram(program.path, {lost.File("b")}, options);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(
        SameBytes(ReadFile(shown.File(std::string("b") + program.output)), ReadFile(output)));
  }
}

TEST(UnreadableInputTest, AStandardInputOpenOnlyForWritingAnswersNo) {
  // As `program b 0>&1 | cat` runs: standard input is the write end of a pipe.
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    ProcessOptions options;
    options.input_write_end = true;
    options.patience = kPatience;
    auto run = RunProgram(program.path, {dir.File("b")}, options);
    EXPECT_FALSE(run.timed_out) << "the question waited for an answer that cannot come";
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, ReportText(53, program.open_input, "File not found") + "\n");
  }
}

TEST(SharedScreenTest, AStopAtTheQuestionStillResetsTheTerminalsColours) {
  TempDir dir;
  ProcessOptions options;
  options.on_terminal = true;
  RunningProgram run(kPlexmer.path, {dir.File("b")}, options);
  ASSERT_TRUE(run.WaitUntil([&] {
    return run.out().find("Continue? (y/n) ") != std::string::npos;
  })) << Escaped(run.out());
  ASSERT_TRUE(run.WaitUntilBlocked());
  kill(run.pid(), SIGINT);
  auto result = run.Wait();
  EXPECT_EQ(result.exit_code, 128 + SIGINT);
  EXPECT_NE(result.out.find("\x1b[0m", result.out.find("Continue? (y/n) ")), std::string::npos)
      << Escaped(result.out);
}

}  // namespace
}  // namespace faults
