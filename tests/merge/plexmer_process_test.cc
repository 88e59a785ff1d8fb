// The built program on work files of the real file system: BASE.wk3, the screen text on
// standard output, the error report on standard error, and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/bytes.h"
#include "support/process.h"
#include "support/without_root.h"

namespace merge {
namespace {

using testing_support::CanDropRoot;
using testing_support::ProcessOptions;
using testing_support::ReadFile;
using testing_support::ReportText;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

// Both macros must be defined as strings when this file is compiled: the program to run, and the
// folder that Fixture reads from.
const std::string kPlexmer = PLEXMER_PATH;
const std::string kFixtures = MERGE_FIXTURES;

std::string Fixture(const std::string& name) { return ReadFile(kFixtures + "/" + name); }

// Standard input for a run, one line for each error the program asks about, in the order in which
// the errors come up.
ProcessOptions Answers(const std::string& input) {
  ProcessOptions options;
  options.input = input;
  return options;
}

// The program gets the base name without an extension and adds .wk2 and .wk3 itself. No answers
// are supplied, and the empty standard error shows that no question came up.
TEST(PlexmerProcessTest, TurnsEachFixtureIntoItsWk3) {
  struct Case {
    const char* name;
    const char* screen;
  };
  const Case cases[] = {
      {"worked", "Plexmer: ......\n"},
      {"line_ends", "Plexmer: ....\n"},
      {"ctrlz_index", "Plexmer: ..\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string base = dir.File(c.name);
    WriteFile(base + ".wk2", Fixture(std::string(c.name) + ".wk2"));
    auto run = RunProgram(kPlexmer, {base});
    EXPECT_TRUE(SameBytes(Fixture(std::string(c.name) + ".wk3"), ReadFile(base + ".wk3")))
        << c.name;
    EXPECT_EQ(run.out, c.screen) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_EQ(run.exit_code, 0) << c.name;
  }
}

// The end of input is met at step 35, still among the leading lines, so the screen shows its
// heading without a single mark. The No ends the run with status 1, while the lines written before
// the error stay in the output.
TEST(PlexmerProcessTest, AByteTwentySixAmongTheLeadingLinesEndsTheInputThere) {
  TempDir dir;
  std::string base = dir.File("ctrlz_leading");
  WriteFile(base + ".wk2", Fixture("ctrlz_leading.wk2"));
  auto run = RunProgram(kPlexmer, {base}, Answers("n\n"));
  EXPECT_TRUE(SameBytes(Fixture("ctrlz_leading.wk3"), ReadFile(base + ".wk3")));
  EXPECT_EQ(run.out, "Plexmer: \n");
  EXPECT_EQ(run.err, ReportText(62, 35, "Input past end of file"));
  EXPECT_EQ(run.exit_code, 1);
}

// Step 27 opens the input and step 28 the output. A No at step 27 ends the run before the output
// is opened, which is why "old" survives.
TEST(PlexmerProcessTest, AMissingInputAnsweredNoLeavesAnEarlierOutputAlone) {
  TempDir dir;
  WriteFile(dir.File("book.wk3"), "old");
  auto run = RunProgram(kPlexmer, {dir.File("book")}, Answers("n\n"));
  EXPECT_EQ(run.out, "Plexmer: \n");
  EXPECT_EQ(run.err, ReportText(53, 27, "File not found"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(ReadFile(dir.File("book.wk3")), "old");
}

// After the Yes, step 28 opens the output and empties it. The input is still closed, so its end
// test at step 29 and its read at step 35 each raise 52. The Yes between those two lets one empty
// line be written, the only content left. The second answer is spelled "yes", which must count
// like "y".
TEST(PlexmerProcessTest, AMissingInputAnsweredYesStillCutsTheOutput) {
  TempDir dir;
  WriteFile(dir.File("book.wk3"), "old");
  auto run = RunProgram(kPlexmer, {dir.File("book")}, Answers("y\nyes\nn\n"));
  EXPECT_EQ(run.err, ReportText(53, 27, "File not found") +
                         ReportText(52, 29, "Bad file name or number") +
                         ReportText(52, 35, "Bad file name or number"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(SameBytes("\r\n", ReadFile(dir.File("book.wk3"))));
}

// The folder "none" is never made, so both opens fail. Two answers meet three questions: at the
// third, standard input has ended, which stops the run as a No would, and standard error gets one
// more line end behind the report.
TEST(PlexmerProcessTest, AMissingFolderIsPathNotFoundForBothFiles) {
  TempDir dir;
  auto run = RunProgram(kPlexmer, {dir.File("none/book")}, Answers("y\ny\n"));
  EXPECT_EQ(run.err, ReportText(76, 27, "Path not found") + ReportText(76, 28, "Path not found") +
                         ReportText(52, 29, "Bad file name or number") + "\n");
  EXPECT_EQ(run.exit_code, 1);
}

// The last line, "% b", has no line end in the input but gets CR LF in the output. Each Yes writes
// the current line, by now empty, and reads again, which fails the same way: two Yes answers give
// two empty lines, and the No to the third report adds none.
TEST(PlexmerProcessTest, NoIndexLineRepeatsTheReportWithAnEmptyLineForEachYes) {
  TempDir dir;
  WriteFile(dir.File("book.wk2"), "% a\r\n% b");
  auto run = RunProgram(kPlexmer, {dir.File("book")}, Answers("y\ny\nn\n"));
  std::string report = ReportText(62, 35, "Input past end of file");
  EXPECT_EQ(run.err, report + report + report);
  EXPECT_TRUE(SameBytes("% a\r\n% b\r\n\r\n\r\n", ReadFile(dir.File("book.wk3"))));
  EXPECT_EQ(run.exit_code, 1);
}

// /dev/full can be opened, but each write to it fails for lack of space, so the errors come at the
// writing steps and not at step 28. A Yes goes on with the next line, and the screen shows the
// same six marks as a run of this fixture without errors. The status is 1 although every answer
// was Yes.
TEST(PlexmerProcessTest, AFullDiskFailsEveryWriteWithError75) {
  TempDir dir;
  WriteFile(dir.File("book.wk2"), Fixture("worked.wk2"));
  std::filesystem::create_symlink("/dev/full", dir.File("book.wk3"));
  auto run = RunProgram(kPlexmer, {dir.File("book")}, Answers("y\ny\ny\ny\n"));
  std::string full = "Path/File access error";
  EXPECT_EQ(run.err, ReportText(75, 34, full) + ReportText(75, 85, full) +
                         ReportText(75, 85, full) + ReportText(75, 94, full));
  EXPECT_EQ(run.out, "Plexmer: ......\n");
  EXPECT_EQ(run.exit_code, 1);
}

TEST(PlexmerProcessTest, AReadOnlyOutputIsDeniedAndLeftAsItWas) {
  // Root may write to a file whatever its mode, so with that privilege the open at step 28 would
  // succeed and there would be no denial to test.
  if (!CanDropRoot()) GTEST_SKIP() << "root's privilege cannot be dropped here";
  TempDir dir;
  // The copy stands in the temporary folder, so the run without root does not depend on access to
  // the folder of the built program.
  std::string plexmer = dir.CopyOfProgram(kPlexmer);
  WriteFile(dir.File("book.wk2"), Fixture("worked.wk2"));
  WriteFile(dir.File("book.wk3"), "old");
  // The mode is set after the file is written, since it would refuse that write too when the test
  // itself runs without root.
  chmod(dir.File("book.wk3").c_str(), 0444);
  ProcessOptions options = Answers("y\ny\ny\ny\ny\n");
  options.without_root = true;
  auto run = RunProgram(plexmer, {dir.File("book")}, options);
  std::string closed = "Bad file name or number";
  // Only the open reports 70. The Yes to it leaves the output closed, so each later write, at
  // steps 34, 85, 85 and 94, raises 52 instead: five reports for five answers, and "old" is never
  // touched.
  EXPECT_EQ(run.err, ReportText(70, 28, "Permission denied") + ReportText(52, 34, closed) +
                         ReportText(52, 85, closed) + ReportText(52, 85, closed) +
                         ReportText(52, 94, closed));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(ReadFile(dir.File("book.wk3")), "old");
}

}  // namespace
}  // namespace merge
