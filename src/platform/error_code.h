// The errors the file service raises, with the numbers and messages the error report shows, and
// the one table that maps the system's errno values onto them.
#ifndef PLATFORM_ERROR_CODE_H_
#define PLATFORM_ERROR_CODE_H_

#include <string_view>

namespace platform {

enum class ErrorCode {
  kNone = 0,
  kBadFileNumber = 52,      // "Bad file name or number"
  kFileNotFound = 53,       // "File not found"
  kPastEnd = 62,            // "Input past end of file"
  kDeviceUnavailable = 68,  // "Device unavailable"
  kPermissionDenied = 70,   // "Permission denied"
  kAccessError = 75,        // "Path/File access error"
  kPathNotFound = 76,       // "Path not found"
};

// What the failing call was doing: the same errno means different errors in each.
enum class Operation { kOpenRead, kOpenWrite, kFirstByte, kRead, kWrite };

std::string_view Message(ErrorCode code);
inline int Number(ErrorCode code) { return static_cast<int>(code); }

// Maps a system error (errno) of `op` onto the error the programs report. ENOTDIR stands for
// every missing or non-folder folder part; the byte-file layer reports a missing folder so.
ErrorCode FromErrno(Operation op, int error);

}  // namespace platform

#endif  // PLATFORM_ERROR_CODE_H_
