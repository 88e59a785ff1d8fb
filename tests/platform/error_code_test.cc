/*
 * Checks the two halves of the error code table: FromErrno, which turns a kind of file call and an
 * errno into an ErrorCode, and Number and Message, which turn that code into what the user reads.
 * The kind of call matters because the same errno can give different codes. Both tests walk
 * through tables whose rows share no state, so a row can be added or moved freely.
 */
#include "platform/error_code.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

struct Case {
  Operation op;
  int error;
  ErrorCode expected;
};

// An errno without a row of its own falls back by kind of call: an open gives kFileNotFound, while
// a first byte, a read or a write gives kAccessError. So EINTR is kFileNotFound from kOpenWrite
// but kAccessError from kWrite.
TEST(ErrorCodeTest, MapsEverySystemErrorOntoItsRow) {
  using O = Operation;
  using E = ErrorCode;
  // ENXIO shows the split: kDeviceUnavailable from an open, kAccessError from a read. EAGAIN and
  // EWOULDBLOCK are one number on Linux, so a change to one row there has to fit the other.
  const Case cases[] = {
      {O::kOpenRead, ENOENT, E::kFileNotFound},
      {O::kOpenWrite, ENOENT, E::kFileNotFound},
      {O::kOpenRead, ENAMETOOLONG, E::kFileNotFound},
      {O::kOpenRead, EMFILE, E::kFileNotFound},
      {O::kOpenRead, ELOOP, E::kFileNotFound},
      {O::kOpenRead, ENOTDIR, E::kPathNotFound},
      {O::kOpenWrite, ENOTDIR, E::kPathNotFound},
      {O::kOpenRead, EACCES, E::kPermissionDenied},
      {O::kOpenWrite, EPERM, E::kPermissionDenied},
      {O::kOpenWrite, EROFS, E::kPermissionDenied},
      {O::kOpenWrite, ETXTBSY, E::kPermissionDenied},
      {O::kOpenWrite, EISDIR, E::kPermissionDenied},
      {O::kOpenRead, ENXIO, E::kDeviceUnavailable},
      {O::kOpenWrite, ENODEV, E::kDeviceUnavailable},
      {O::kOpenRead, ENOMEDIUM, E::kDeviceUnavailable},
      {O::kFirstByte, EISDIR, E::kAccessError},
      {O::kFirstByte, EIO, E::kAccessError},
      {O::kFirstByte, EACCES, E::kPermissionDenied},
      {O::kRead, EIO, E::kAccessError},
      {O::kRead, EACCES, E::kPermissionDenied},
      {O::kWrite, ENOSPC, E::kAccessError},
      {O::kWrite, EIO, E::kAccessError},
      {O::kWrite, EFBIG, E::kAccessError},
      {O::kWrite, EACCES, E::kPermissionDenied},
      {O::kWrite, EROFS, E::kPermissionDenied},
      {O::kOpenRead, EBUSY, E::kPermissionDenied},
      {O::kOpenWrite, EAGAIN, E::kPermissionDenied},
      {O::kOpenWrite, EWOULDBLOCK, E::kPermissionDenied},
      {O::kRead, EAGAIN, E::kPermissionDenied},
      {O::kRead, EPERM, E::kPermissionDenied},
      {O::kWrite, EAGAIN, E::kPermissionDenied},
      {O::kWrite, ETXTBSY, E::kPermissionDenied},
      {O::kWrite, EPERM, E::kPermissionDenied},
      // A row names its errors for one kind of call only; the others fall back.
      {O::kRead, ENOENT, E::kAccessError},
      {O::kRead, ENXIO, E::kAccessError},
      {O::kRead, EBUSY, E::kAccessError},
      {O::kFirstByte, ENOTDIR, E::kAccessError},
      {O::kWrite, EISDIR, E::kAccessError},
      {O::kWrite, EINTR, E::kAccessError},
      {O::kOpenWrite, EINTR, E::kFileNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromErrno(c.op, c.error), c.expected)
        << "operation " << static_cast<int>(c.op) << ", errno " << c.error;
  }
}

// These values reach the user through the error report, where kFileNotFound appears as error 53
// with its text.
TEST(ErrorCodeTest, NumbersAndMessagesAreThePlatforms) {
  const struct {
    ErrorCode code;
    int number;
    const char* message;
  } rows[] = {
      {ErrorCode::kBadFileNumber, 52, "Bad file name or number"},
      {ErrorCode::kFileNotFound, 53, "File not found"},
      {ErrorCode::kPastEnd, 62, "Input past end of file"},
      {ErrorCode::kDeviceUnavailable, 68, "Device unavailable"},
      {ErrorCode::kPermissionDenied, 70, "Permission denied"},
      {ErrorCode::kAccessError, 75, "Path/File access error"},
      {ErrorCode::kPathNotFound, 76, "Path not found"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Number(row.code), row.number);
    EXPECT_EQ(Message(row.code), row.message);
  }
  // kNone stands for success, so it has an empty message, and its number is not checked.
  EXPECT_EQ(Message(ErrorCode::kNone), "");
}

}  // namespace
}  // namespace platform
