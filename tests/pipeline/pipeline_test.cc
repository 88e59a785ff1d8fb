// The whole back end: plexmer and then ostrand on one base name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/process.h"

namespace {

using testing_support::ProcessOptions;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

// The build passes the paths of both programs and of the source tree as macros, so the test runs
// the real executables and finds its sample files whatever the current folder is.
const std::string kPlexmer = PLEXMER_PATH;
const std::string kOstrand = OSTRAND_PATH;
const std::string kSource = SOURCE_DIR;

TEST(PipelineTest, TheSampleBecomesTheFinishedIndex) {
  TempDir dir;
  std::filesystem::copy_file(kSource + "/examples/sample.wk2", dir.File("sample.wk2"));
  const std::string base = dir.File("sample");

  // Both programs get the same base name without an extension; each adds its own, so ostrand works
  // on the sample.wk3 that this run leaves in the folder.
  auto merged = RunProgram(kPlexmer, {base});
  EXPECT_EQ(merged.exit_code, 0) << merged.err;
  EXPECT_EQ(merged.out, "Plexmer: " + std::string(20, '.') + "\n");
  EXPECT_TRUE(
      SameBytes(ReadFile(kSource + "/tests/pipeline/data/sample.wk3"), ReadFile(base + ".wk3")));

  auto finished = RunProgram(kOstrand, {base});
  EXPECT_EQ(finished.exit_code, 0) << finished.err;
  EXPECT_EQ(finished.out, "Ostrand: #0ABCTZ\n");
  EXPECT_TRUE(
      SameBytes(ReadFile(kSource + "/tests/pipeline/data/sample.fyx"), ReadFile(base + ".fyx")));
}

TEST(PipelineTest, AnInputWithoutIndexLinesEndsPlexmerWithStatus1) {
  TempDir dir;
  WriteFile(dir.File("notes.wk2"), "% no entries\nyet\n");
  const std::string base = dir.File("notes");
  // Without standard input the error report counts as answered No, so the run ends with status 1
  // instead of waiting for a key.
  ProcessOptions no_input;
  no_input.no_input = true;
  auto merged = RunProgram(kPlexmer, {base}, no_input);
  EXPECT_EQ(merged.exit_code, 1);
  // A result of 0 from rfind with start 0 means that the text begins with the report; what follows
  // it is left open.
  EXPECT_EQ(merged.err.rfind("Unhandled Error #62\nLine:35\n", 0), 0u) << merged.err;

  // The run of plexmer has failed, yet the file it left is still good input: both lines come out
  // with CR LF, followed by one empty line.
  auto finished = RunProgram(kOstrand, {base});
  EXPECT_EQ(finished.exit_code, 0) << finished.err;
  EXPECT_TRUE(SameBytes("% no entries\r\nyet\r\n\r\n", ReadFile(base + ".fyx")));
}

}  // namespace
