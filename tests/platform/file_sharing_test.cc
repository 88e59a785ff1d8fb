// Which file is whose: an output may be no input of its run, whatever names lead to them, and a
// run shares what it reads with other readers and keeps what it writes to itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/text_file.h"
#include "support/fake_file_system.h"

namespace platform {
namespace {

using testing_support::FakeFileSystem;

// Each TextFiles object plays one run with file numbers of its own, so number 2 in one has nothing
// to do with number 2 in the other.
TEST(FileSharingTest, TheOutputMayBeNeitherTheInputNorAFileAnotherRunHolds) {
  FakeFileSystem system;
  system.files["in"] = "a\r\n";
  // A second name for the input: comparing names would let this one through, so the refusal has to
  // rest on the file behind the name.
  system.links["link"] = "in";
  system.files["held"] = "another run's";
  system.locked.insert("held");
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  EXPECT_EQ(files.OpenForWriting(2, "in"), ErrorCode::kPermissionDenied);
  EXPECT_EQ(files.OpenForWriting(2, "link"), ErrorCode::kPermissionDenied);
  EXPECT_EQ(files.OpenForWriting(2, "held"), ErrorCode::kPermissionDenied);
  EXPECT_EQ(files.WriteLine(2, "x"), ErrorCode::kBadFileNumber) << "the number stays closed";
  // Opening for writing empties a file, so the refusal must come before that; otherwise the input
  // would be lost although the open failed.
  EXPECT_EQ(system.files["in"], "a\r\n");
  EXPECT_EQ(system.files["held"], "another run's");

  ASSERT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  TextFiles second_run(system);
  EXPECT_EQ(second_run.OpenForWriting(2, "out"), ErrorCode::kPermissionDenied);
  EXPECT_EQ(second_run.OpenForWriting(1, "free"), ErrorCode::kNone);
  // The refusal also works the other way round: the second run now holds this file, under its
  // number 1.
  EXPECT_EQ(files.OpenForWriting(2, "free"), ErrorCode::kPermissionDenied);
}

// The inner block ends the first run without an explicit close, so destroying the object must
// release its lock.
TEST(FileSharingTest, TheLockGoesWithTheFile) {
  FakeFileSystem system;
  system.files["out"] = "old";
  {
    TextFiles first_run(system);
    ASSERT_EQ(first_run.OpenForWriting(2, "out"), ErrorCode::kNone);
  }
  TextFiles next_run(system);
  EXPECT_EQ(next_run.OpenForWriting(2, "out"), ErrorCode::kNone);

  system.devices.insert("/dev/null");
  // The device is marked as locked like the held file above, yet it opens, because locks are not
  // applied to devices.
  system.locked.insert("/dev/null");
  EXPECT_EQ(next_run.OpenForWriting(1, "/dev/null"), ErrorCode::kNone) << "a device is shared";
}

// A failed input open must still leave a record of which file was meant. Otherwise a run that goes
// on after the error could empty its own input through the output's name.
TEST(FileSharingTest, AnInputThatDidNotOpenIsStillTheFileItsNameNames) {
  struct Case {
    const char* what;
    // Changes the prepared files before the run starts; the lambdas capture nothing, so they fit a
    // plain function pointer.
    void (*plan)(FakeFileSystem&);
    const char* output;
    ErrorCode input;
    ErrorCode output_open;
  } cases[] = {
      {"unreadable, the output under its name",
       [](FakeFileSystem& s) { s.open_errors["in"] = EACCES; }, "in", ErrorCode::kPermissionDenied,
       ErrorCode::kPermissionDenied},
      {"unreadable, the output a link to it",
       [](FakeFileSystem& s) { s.open_errors["in"] = EACCES; }, "link",
       ErrorCode::kPermissionDenied, ErrorCode::kPermissionDenied},
      {"its first read failed", [](FakeFileSystem& s) { s.fail_read_at = 1; }, "link",
       ErrorCode::kAccessError, ErrorCode::kPermissionDenied},
      {"missing", [](FakeFileSystem& s) { s.files.erase("in"); }, "out", ErrorCode::kFileNotFound,
       ErrorCode::kNone},
      // Only the output's open makes the file that the input's name leads to.
      {"a dangling link to the output",
       [](FakeFileSystem& s) {
         // The input's name now leads to a file that does not exist yet, so there is nothing to
         // protect and the output may be created.
         s.files.erase("in");
         s.links["in"] = "out";
       },
       "out", ErrorCode::kFileNotFound, ErrorCode::kNone},
  };
  for (const Case& c : cases) {
    FakeFileSystem system;
    system.files["in"] = "a\r\n";
    system.links["link"] = "in";
    c.plan(system);
    TextFiles files(system);
    // The input has to be tried first, since the answer for the output depends on what this call
    // found.
    EXPECT_EQ(files.OpenForReading(1, "in"), c.input) << c.what;
    EXPECT_EQ(files.OpenForWriting(2, c.output), c.output_open) << c.what;
    if (c.output_open != ErrorCode::kNone) {
      EXPECT_EQ(system.files["in"], "a\r\n") << c.what;
      EXPECT_EQ(files.WriteLine(2, "x"), ErrorCode::kBadFileNumber) << c.what;
    }
  }
}

// Neither number is enough alone: {1, 7} and {2, 7} are different files, as are {1, 7} and {1, 8}.
// Only when both agree is the output refused, even though the names in and out differ.
TEST(FileSharingTest, AFileIsItsDeviceAndItsInodeTogether) {
  struct Case {
    const char* what;
    FileId input, output;
    ErrorCode output_open;
  } cases[] = {
      {"one inode number on two devices", {1, 7}, {2, 7}, ErrorCode::kNone},
      {"two inode numbers on one device", {1, 7}, {1, 8}, ErrorCode::kNone},
      {"one file under two names", {1, 7}, {1, 7}, ErrorCode::kPermissionDenied},
  };
  for (const Case& c : cases) {
    // The second pass makes the input's open fail with EACCES, so the identity must also be found
    // for a file that is not open.
    for (bool opened : {true, false}) {
      FakeFileSystem system;
      system.files["in"] = "a\r\n";
      system.files["out"] = "old";
      system.ids["in"] = c.input;
      system.ids["out"] = c.output;
      if (!opened) system.open_errors["in"] = EACCES;
      TextFiles files(system);
      // The result is left unchecked because it differs between the two passes; only its effect on
      // the output counts.
      files.OpenForReading(1, "in");
      EXPECT_EQ(files.OpenForWriting(2, "out"), c.output_open)
          << c.what << (opened ? "" : ", the input not open");
    }
  }
}

TEST(FileSharingTest, ReadersShareAFileThatAWriterHasToItself) {
  FakeFileSystem system;
  system.files["in"] = "a\r\n";
  // Held by pointer so that the first run can be ended in the middle of the test.
  auto first = std::make_unique<TextFiles>(system);
  ASSERT_EQ(first->OpenForReading(1, "in"), ErrorCode::kNone);
  ASSERT_EQ(first->OpenForWriting(2, "out"), ErrorCode::kNone);
  ASSERT_EQ(first->WriteLine(2, "half"), ErrorCode::kNone);

  TextFiles second(system);
  EXPECT_EQ(second.OpenForWriting(2, "in"), ErrorCode::kPermissionDenied) << "another run reads it";
  EXPECT_EQ(system.files["in"], "a\r\n");
  EXPECT_EQ(second.OpenForReading(1, "in"), ErrorCode::kNone) << "two runs read it";
  // Opening an input normally reads its first bytes, so an unchanged count shows that the lock was
  // checked before any read.
  const int reads = system.read_calls;
  EXPECT_EQ(second.OpenForReading(1, "out"), ErrorCode::kPermissionDenied)
      << "another run writes it";
  EXPECT_EQ(system.read_calls, reads) << "nothing of it is read";
  bool at_end = true;
  // Number 1 was open on the input before; the refused open leaves it closed and does not fall
  // back to the earlier file.
  EXPECT_EQ(second.AtEnd(1, at_end), ErrorCode::kBadFileNumber);

  first.reset();
  EXPECT_EQ(second.OpenForReading(1, "out"), ErrorCode::kNone) << "the locks end with the run";
  // This needs both holds on the file gone: the first run has ended, and the second run's number 1
  // now stands for the other file.
  EXPECT_EQ(second.OpenForWriting(2, "in"), ErrorCode::kNone);
  EXPECT_EQ(system.files["in"], "");
}

// A lock that cannot be had at all differs from one held by another run: ENOLCK is passed over,
// and the output is opened and emptied as usual.
TEST(FileSharingTest, AFileSystemWithoutLocksStillReadsAndWrites) {
  FakeFileSystem system;
  system.files["in"] = "a\r\n";
  system.files["out"] = "old";
  system.lock_error = ENOLCK;
  TextFiles files(system);
  EXPECT_EQ(files.OpenForReading(1, "in"), ErrorCode::kNone);
  EXPECT_EQ(files.OpenForWriting(2, "out"), ErrorCode::kNone);
  EXPECT_EQ(system.files["out"], "");
}

}  // namespace
}  // namespace platform
