#include "platform/error_code.h"

#include <cerrno>

namespace platform {

namespace {

struct Row {
  int error;
  bool opens;   // row applies to opening a file
  bool reads;   // row applies to reading, the first byte included
  bool writes;  // row applies to writing
  ErrorCode code;
};

// Rows are tried in order; what no row names falls back on the operation's own default below.
constexpr Row kRows[] = {
    {ENOTDIR, true, false, false, ErrorCode::kPathNotFound},
    {ENOENT, true, false, false, ErrorCode::kFileNotFound},
    {EACCES, true, true, true, ErrorCode::kPermissionDenied},
    {EPERM, true, true, true, ErrorCode::kPermissionDenied},
    {EROFS, true, false, true, ErrorCode::kPermissionDenied},
    {ETXTBSY, true, false, true, ErrorCode::kPermissionDenied},
    {EBUSY, true, false, false, ErrorCode::kPermissionDenied},
    {EISDIR, true, false, false, ErrorCode::kPermissionDenied},
    {EAGAIN, true, true, true, ErrorCode::kPermissionDenied},  // a mandatory lock
    {ENXIO, true, false, false, ErrorCode::kDeviceUnavailable},
    {ENODEV, true, false, false, ErrorCode::kDeviceUnavailable},
    {ENOMEDIUM, true, false, false, ErrorCode::kDeviceUnavailable},
};

bool Applies(const Row& row, Operation op) {
  switch (op) {
    case Operation::kOpenRead:
    case Operation::kOpenWrite:
      return row.opens;
    case Operation::kFirstByte:
    case Operation::kRead:
      return row.reads;
    case Operation::kWrite:
      return row.writes;
  }
  return false;
}

}  // namespace

std::string_view Message(ErrorCode code) {
  switch (code) {
    case ErrorCode::kNone:
      return "";
    case ErrorCode::kBadFileNumber:
      return "Bad file name or number";
    case ErrorCode::kFileNotFound:
      return "File not found";
    case ErrorCode::kPastEnd:
      return "Input past end of file";
    case ErrorCode::kDeviceUnavailable:
      return "Device unavailable";
    case ErrorCode::kPermissionDenied:
      return "Permission denied";
    case ErrorCode::kAccessError:
      return "Path/File access error";
    case ErrorCode::kPathNotFound:
      return "Path not found";
  }
  return "";
}

ErrorCode FromErrno(Operation op, int error) {
  for (const Row& row : kRows) {
    if (row.error == error && Applies(row, op)) return row.code;
  }
  bool opening = op == Operation::kOpenRead || op == Operation::kOpenWrite;
  return opening ? ErrorCode::kFileNotFound : ErrorCode::kAccessError;
}

}  // namespace platform
