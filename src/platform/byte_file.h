// The seam under the line rules: raw files that read blocks and write bytes. Only the POSIX
// implementation makes system calls; tests put a fake with a fault plan in its place.
#ifndef PLATFORM_BYTE_FILE_H_
#define PLATFORM_BYTE_FILE_H_

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class ByteFile {
 public:
  virtual ~ByteFile() = default;
  // Reads up to `size` bytes at the file position: the count read, 0 at the end, or -errno (the
  // position then stays where it was). EINTR is returned, not retried.
  virtual ssize_t Read(char* buffer, size_t size) = 0;
  // Writes `head` and then `tail` in one gathered write at the end of what was written before:
  // the count of bytes written (possibly short), or -errno when nothing was written. EINTR is
  // returned, not retried.
  virtual ssize_t Write(std::string_view head, std::string_view tail) = 0;
};

struct Opened {
  std::unique_ptr<ByteFile> file;  // null when the open failed
  int error = 0;                   // errno of the failure; ENOTDIR for a missing folder part
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing file for reading; others may read and write it meanwhile.
  virtual Opened OpenForReading(const std::string& name) = 0;
  // Creates the file or cuts it to length 0, for writing.
  virtual Opened OpenForWriting(const std::string& name) = 0;
};

}  // namespace platform

#endif  // PLATFORM_BYTE_FILE_H_
