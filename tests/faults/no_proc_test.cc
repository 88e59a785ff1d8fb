// Without /proc the program cannot find its own folder: a relative base name, which names files
// there, is refused; an absolute one names the same files anywhere, and the run goes on.
#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"
#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"
#include "support/sanitizer.h"

namespace faults {
namespace {

using testing_support::Escaped;
using testing_support::FileExists;
using testing_support::kAddressSanitizer;
using testing_support::kNoMountNamespace;
using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(NoProcTest, OnlyAnAbsoluteBaseNameIsTaken) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's runtime needs /proc";
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    WriteFile(dir.File(std::string("b") + program.input), ReadFile(program.fixture));
    ProcessOptions options;
    options.without_proc = true;
    options.folder = dir.path();  // where a relative base name would be taken silently
    options.patience = kPatience;

    auto relative = RunProgram(program.path, {"b"}, options);
    if (relative.exit_code == kNoMountNamespace) GTEST_SKIP() << "/proc cannot be hidden here";
    EXPECT_EQ(relative.exit_code, 2);
    EXPECT_NE(relative.err, "") << "a refusal that says why";
    EXPECT_EQ(relative.out, "") << Escaped(relative.out);
    EXPECT_FALSE(FileExists(dir.File(std::string("b") + program.output)));

    auto absolute = RunProgram(program.path, {dir.File("b")}, options);
    EXPECT_EQ(absolute.exit_code, 0) << Escaped(absolute.err);
    EXPECT_TRUE(
        SameBytes(ReadFile(program.result), ReadFile(dir.File(std::string("b") + program.output))));
  }
}

}  // namespace
}  // namespace faults
