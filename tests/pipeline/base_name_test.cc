// The base name, taken the same way by both programs: the refusals, the names of both work files
// as the arguments give them, and files next to the program. Each case runs in the test process,
// where the fake sees every file call, and as the built program, where the arguments, the exit
// status and the real folders come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finish/ostrand.h"
#include "merge/plexmer.h"
#include "support/bytes.h"
#include "support/in_process.h"
#include "support/process.h"
#include "support/programs.h"

namespace {

using testing_support::FakeFileSystem;
using testing_support::FileExists;
using testing_support::kOstrand;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::Reports;
using testing_support::RunInProcess;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

// A program with the steps it runs in the test process.
struct Subject {
  // Only a reference is held, so the program's description has to outlive the subject; here it is
  // a constant of the support code.
  const Program& program;
  platform::Program steps;
};
// The order matters: the refusal table below picks Plexmer as element 0 and Ostrand as element 1.
const Subject kBoth[] = {{kPlexmer, merge::Run}, {kOstrand, finish::Run}};

// Each row runs twice, on the fake file system and as a process. Both times the input exists under
// the very name the refused argument would form, so the refusal cannot be mistaken for a missing
// file.
TEST(BaseNameTest, AnEmptyBaseNameOrOneWithAStarIsRefusedBeforeAnyFileCall) {
  struct Refusal {
    const Subject& subject;
    // An empty list starts the program without an argument, while a list with one empty string
    // passes an empty argument. Only the process run can tell them apart.
    std::vector<std::string> arguments;
    const char* screen;
  };
  const Refusal cases[] = {
      {kBoth[0], {}, "Plexmer: I need the name of a *.WK2 file, without extension\n"},
      {kBoth[0], {""}, "Plexmer: I need the name of a *.WK2 file, without extension\n"},
      {kBoth[0], {"*"}, "Plexmer: I can't do more than one thing at once!\n"},
      {kBoth[0], {"a*b"}, "Plexmer: I can't do more than one thing at once!\n"},
      {kBoth[1], {}, "Ostrand: I need the name of a *.WK3 file, without extension\n"},
      {kBoth[1], {""}, "Ostrand: I need the name of a *.WK3 file, without extension\n"},
      {kBoth[1], {"*"}, "Ostrand: I can't do more than one thing at once!\n"},
      {kBoth[1], {"a*b"}, "Ostrand: I can't do more than one thing at once!\n"},
  };
  for (const auto& c : cases) {
    const Program& program = c.subject.program;
    // Both the missing and the empty argument become an empty base here, so their work files are
    // named by the extension alone.
    const std::string base = c.arguments.empty() ? "" : c.arguments[0];
    SCOPED_TRACE(std::string(program.name) + " on «" + base + "»" +
                 (c.arguments.empty() ? ", no argument" : ""));
    const std::string input = ReadFile(program.fixture);

    FakeFileSystem system;
    system.files[base + program.input] = input;
    // An output opened for writing would lose this old text, which the comparison with the copy
    // taken below would show.
    system.files[base + program.output] = "old";
    const auto before = system.files;
    auto inside = RunInProcess(c.subject.steps, base, system);
    EXPECT_EQ(inside.screen, c.screen);
    EXPECT_EQ(inside.status, platform::kExitArgumentRefused);
    EXPECT_TRUE(inside.reports.empty());
    EXPECT_EQ(system.files, before) << "no file is touched";
    // The unchanged files alone would not reveal a read, so the calls are counted too.
    EXPECT_EQ(system.read_calls + system.write_calls, 0);

    TempDir home;
    // The program is copied because a base name without a folder leads to files beside the
    // program; the input written next lies exactly there.
    const std::string copy = home.CopyOfProgram(program.path);
    WriteFile(home.File(base + program.input), input);
    auto run = RunProgram(copy, c.arguments);
    EXPECT_EQ(run.out, c.screen);
    EXPECT_EQ(run.err, "");
    // The status is written as a number, so the value a calling script sees is fixed independently
    // of the constant used above.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_FALSE(FileExists(home.File(base + program.output)));
  }
}

// Nothing is trimmed from a base name and no extension is recognised in it: the program's own
// extension is simply put behind whatever was given.
TEST(BaseNameTest, BothWorkFilesAreNamedByTheArgumentsAsTheyAre) {
  for (const Subject& subject : kBoth) {
    const Program& program = subject.program;
    SCOPED_TRACE(program.name);
    const std::string input = ReadFile(program.fixture), output = ReadFile(program.result);
    // For Plexmer the base book.wk2 therefore reads book.wk2.wk2, and a single blank is a base
    // name like the others, unlike the empty string.
    for (const std::string base : {" ", "a b", "  lead", "book.wk2", "book.wk3", "dir/book"}) {
      FakeFileSystem system;
      system.files[base + program.input] = input;
      auto run = RunInProcess(subject.steps, base, system);
      EXPECT_TRUE(run.reports.empty()) << "«" << base << "»";
      EXPECT_TRUE(SameBytes(output, system.files[base + program.output])) << "«" << base << "»";
    }

    FakeFileSystem system;
    const std::string with_extension = std::string("book") + program.input;
    system.files[with_extension] = input;
    // Only book with one extension exists, but the run looks for it with the extension twice. That
    // gives error 53 at the step that opens the input, and the answer No ends the run.
    auto run = RunInProcess(subject.steps, with_extension, system, {false});
    EXPECT_EQ(run.reports, (Reports{{53, program.open_input}}))
        << with_extension << " names " << with_extension << program.input;

    TempDir dir;
    WriteFile(dir.File(std::string("a b") + program.input), input);
    // Only the joined name exists in the folder. A program that took the first argument alone
    // would look for a file called a with the extension and fail.
    auto joined = RunProgram(program.path, {dir.File("a"), "b"});
    EXPECT_EQ(joined.exit_code, 0) << "two arguments form one base name, joined by a blank";
    EXPECT_TRUE(SameBytes(output, ReadFile(dir.File(std::string("a b") + program.output))));
  }
}

// The input lies only beside the copied program, while the process is started in another folder.
// Success therefore shows that the input was looked up by the program's place and not by the
// working folder.
TEST(BaseNameTest, ABaseNameWithoutAFolderNamesFilesNextToTheProgram) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir home, elsewhere;
    const std::string copy = home.CopyOfProgram(program.path);
    WriteFile(home.File(std::string("book") + program.input), ReadFile(program.fixture));
    ProcessOptions options;
    options.folder = elsewhere.path();
    auto run = RunProgram(copy, {"book"}, options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(SameBytes(ReadFile(program.result),
                          ReadFile(home.File(std::string("book") + program.output))));
    // The output must follow the same rule as the input, so the working folder stays without one.
    EXPECT_FALSE(FileExists(elsewhere.File(std::string("book") + program.output)));
  }
}

}  // namespace
