// The seam under the line rules: raw files that read blocks and write bytes. Every call on a work
// file goes through it, and tests put a fake with a fault plan in its place. The few system calls
// outside it serve the process itself: its standard streams and folder (startup.cc), its signals
// (signals.cc) and the screen and report writes (write_all.cc, error_report.cc).
#ifndef PLATFORM_BYTE_FILE_H_
#define PLATFORM_BYTE_FILE_H_

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Which file an open one is, whatever name or link it was opened by.
struct FileId {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  bool operator==(const FileId&) const = default;
};

// A reader shares a file with other readers; a writer has it to itself.
enum class LockMode { kShared, kExclusive };

class ByteFile {
 public:
  virtual ~ByteFile() = default;
  // Reads up to `size` bytes at the file position: the count read, 0 at the end, or -errno (the
  // position then stays where it was). EINTR is returned, not retried.
  virtual ssize_t Read(char* buffer, size_t size) = 0;
  // Writes `head` and then `tail` in one gathered write at the file position: the count of bytes
  // written (possibly short), or -errno when nothing was written. EINTR is returned, not retried.
  virtual ssize_t Write(std::string_view head, std::string_view tail) = 0;
  virtual FileId Id() const = 0;
  // Takes an advisory lock without waiting, held until the file is closed: 0, or -errno
  // (-EWOULDBLOCK while another open file holds a lock that conflicts; no lock is then held). A
  // pipe or device, which many runs may share, is not locked.
  virtual int Lock(LockMode mode) = 0;
  // Cuts the file to its first `length` bytes and puts the file position there: 0, or -errno.
  // Only a regular file can be cut; a pipe or device gives -ESPIPE and keeps what it was sent.
  virtual int CutTo(off_t length) = 0;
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
  // Opens the file for writing at its start, made when missing; what it holds stays until CutTo.
  // A call interrupted by a stop gives EINTR.
  virtual Opened OpenForWriting(const std::string& name) = 0;
  // Which file `name` names, behind every link, without opening it; nullopt when none can be found.
  virtual std::optional<FileId> Identify(const std::string& name) = 0;
};

}  // namespace platform

#endif  // PLATFORM_BYTE_FILE_H_
