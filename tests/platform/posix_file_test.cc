// The real file system, with faults the machine can make for real.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/posix_byte_file.h"
#include "platform/text_file.h"
#include "support/bytes.h"
#include "support/process.h"
#include "support/without_root.h"

namespace platform {
namespace {

using testing_support::ReadFile;
using testing_support::RunWithoutRoot;
using testing_support::SameBytes;
using testing_support::TempDir;
using testing_support::WriteFile;

// The files close again on return, so only the result of the open is left. The number 1 is free
// each time because every call has its own TextFiles.
ErrorCode OpenRead(const std::string& name) {
  PosixFileSystem system;
  TextFiles files(system);
  return files.OpenForReading(1, name);
}

// A successful call creates the file or cuts an existing one.
ErrorCode OpenWrite(const std::string& name) {
  PosixFileSystem system;
  TextFiles files(system);
  return files.OpenForWriting(2, name);
}

TEST(PosixFileTest, ReadsAndWritesRealFiles) {
  TempDir dir;
  // The literal is split because a c right after \x1a would be read as another hex digit. Byte 26
  // ends the text, so the c behind it never comes out as a line.
  WriteFile(dir.File("in"),
            "a\rb\n\x1a"
            "c");
  PosixFileSystem system;
  TextFiles files(system);
  ASSERT_EQ(files.OpenForReading(1, dir.File("in")), ErrorCode::kNone);
  ASSERT_EQ(files.OpenForWriting(2, dir.File("out")), ErrorCode::kNone);
  bool at_end = false;
  std::string line;
  while (files.AtEnd(1, at_end) == ErrorCode::kNone && !at_end) {
    ASSERT_EQ(files.ReadLine(1, line), ErrorCode::kNone);
    ASSERT_EQ(files.WriteLine(2, line), ErrorCode::kNone);
    // The file is compared while it is still open: after the first pass it holds only "a", after
    // the second both lines, each with CR LF whatever its end was in the input.
    EXPECT_TRUE(SameBytes(line == "a" ? "a\r\n" : "a\r\nb\r\n", ReadFile(dir.File("out"))))
        << "each line is in the file as soon as it is written";
  }
}

TEST(PosixFileTest, OpenFailuresOfTheMachine) {
  TempDir dir;
  WriteFile(dir.File("file"), "x");
  mkdir(dir.File("folder").c_str(), 0777);
  EXPECT_EQ(OpenRead(dir.File("missing.wk2")), ErrorCode::kFileNotFound);
  EXPECT_EQ(OpenRead("missing-next-to-the-test.wk2"), ErrorCode::kFileNotFound);
  // The system gives ENOENT for a missing folder as well as for a missing file, so errno alone
  // cannot tell this case from the two above.
  EXPECT_EQ(OpenRead(dir.File("no/such.wk2")), ErrorCode::kPathNotFound);
  EXPECT_EQ(OpenWrite(dir.File("no/such.wk3")), ErrorCode::kPathNotFound);
  EXPECT_EQ(OpenRead(dir.File("file/x.wk2")), ErrorCode::kPathNotFound) << "folder part a file";
  EXPECT_EQ(OpenWrite(dir.File("file/x.wk3")), ErrorCode::kPathNotFound);
  // A folder can be opened for reading on this platform; the error comes with the first read.
  // Opening it for writing is refused at once, hence the different error on the next line.
  EXPECT_EQ(OpenRead(dir.File("folder")), ErrorCode::kAccessError) << "its first byte fails";
  EXPECT_EQ(OpenWrite(dir.File("folder")), ErrorCode::kPermissionDenied);
  EXPECT_EQ(OpenWrite(dir.File("a?b.wk3")), ErrorCode::kNone) << "a legal name here";
}

TEST(PosixFileTest, FullDiskIsAnAccessError) {
  PosixFileSystem system;
  TextFiles files(system);
  // This device opens like a file and fails each write with ENOSPC, which gives a full disk
  // without filling one.
  ASSERT_EQ(files.OpenForWriting(2, "/dev/full"), ErrorCode::kNone);
  EXPECT_EQ(files.WriteLine(2, "x"), ErrorCode::kAccessError);
  EXPECT_EQ(files.WriteText(2, "x"), ErrorCode::kAccessError);
}

TEST(PosixFileTest, ReadOnlyFilesAreDeniedWithoutPrivilege) {
  TempDir dir;
  // The child without privilege must be able to get into the folder; otherwise the folder would
  // cause the denial and not the modes of the two files.
  dir.OpenToAll();
  WriteFile(dir.File("locked.wk3"), "before");
  WriteFile(dir.File("secret.wk2"), "x");
  chmod(dir.File("locked.wk3").c_str(), 0444);
  chmod(dir.File("secret.wk2").c_str(), 0000);
  const std::string locked = dir.File("locked.wk3"), secret = dir.File("secret.wk2");
  // Root may open files whatever their mode, so the open runs without that privilege. The error
  // comes back as its number, and 70 is kPermissionDenied.
  int write = RunWithoutRoot([&] { return Number(OpenWrite(locked)); });
  // The skip comes before the comparison, since this value is no error number and would look like
  // a failed test.
  if (write == testing_support::kNoPrivilegeDrop) GTEST_SKIP() << "root's privilege stays";
  EXPECT_EQ(write, 70);
  // A refused open must not have cut the file first.
  EXPECT_EQ(ReadFile(dir.File("locked.wk3")), "before");
  int read = RunWithoutRoot([&] { return Number(OpenRead(secret)); });
  EXPECT_EQ(read, 70);
}

}  // namespace
}  // namespace platform
