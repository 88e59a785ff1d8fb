#include "platform/error_code.h"

#include <cerrno>
#include <initializer_list>

namespace platform {

namespace {

struct Row {
  ErrorCode code;
  std::string_view message;
  // The system errors that give this code, for each kind of call.
  std::initializer_list<int> on_open;
  std::initializer_list<int> on_read;  // the first byte included
  std::initializer_list<int> on_write;
};

// What no row names falls back on 53 for an open and 75 for a read or write. EAGAIN stands for a
// mandatory lock, EWOULDBLOCK (the same number here) for a lock that another run holds.
const Row kRows[] = {
    {ErrorCode::kBadFileNumber, "Bad file name or number", {}, {}, {}},
    {ErrorCode::kFileNotFound, "File not found", {ENOENT}, {}, {}},
    {ErrorCode::kPastEnd, "Input past end of file", {}, {}, {}},
    {ErrorCode::kDeviceUnavailable, "Device unavailable", {ENXIO, ENODEV, ENOMEDIUM}, {}, {}},
    {ErrorCode::kPermissionDenied,
     "Permission denied",
     {EACCES, EPERM, EROFS, ETXTBSY, EBUSY, EISDIR, EAGAIN},
     {EACCES, EPERM, EAGAIN},
     {EACCES, EPERM, EROFS, ETXTBSY, EAGAIN}},
    {ErrorCode::kAccessError, "Path/File access error", {}, {}, {}},
    {ErrorCode::kPathNotFound, "Path not found", {ENOTDIR}, {}, {}},
};

bool Holds(std::initializer_list<int> errors, int error) {
  for (int each : errors) {
    if (each == error) return true;
  }
  return false;
}

std::initializer_list<int> ErrorsOf(const Row& row, Operation op) {
  switch (op) {
    case Operation::kOpenRead:
    case Operation::kOpenWrite:
      return row.on_open;
    case Operation::kFirstByte:
    case Operation::kRead:
      return row.on_read;
    case Operation::kWrite:
      return row.on_write;
  }
  return {};
}

}  // namespace

std::string_view Message(ErrorCode code) {
  for (const Row& row : kRows) {
    if (row.code == code) return row.message;
  }
  return "";
}

ErrorCode FromErrno(Operation op, int error) {
  for (const Row& row : kRows) {
    if (Holds(ErrorsOf(row, op), error)) return row.code;
  }
  bool opening = op == Operation::kOpenRead || op == Operation::kOpenWrite;
  return opening ? ErrorCode::kFileNotFound : ErrorCode::kAccessError;
}

}  // namespace platform
