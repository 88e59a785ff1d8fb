/*
 * Opens files through POSIX calls and hands each back as an object that owns its descriptor and
 * closes it when destroyed. Both opens share one helper, which takes the file's identity and kind
 * from the open descriptor. Failed reads, writes, locks and cuts come back as negative errno
 * values, a failed open as a positive one.
 */
#include "platform/posix_byte_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signals.h"

namespace platform {

namespace {

class PosixByteFile : public ByteFile {
 public:
  PosixByteFile(int fd, const struct stat& info)
      : fd_(fd), id_{info.st_dev, info.st_ino}, regular_(S_ISREG(info.st_mode)) {}
  ~PosixByteFile() override { close(fd_); }
  PosixByteFile(const PosixByteFile&) = delete;
  PosixByteFile& operator=(const PosixByteFile&) = delete;

  ssize_t Read(char* buffer, size_t size) override {
    ssize_t got = read(fd_, buffer, size);
    return got < 0 ? -errno : got;
  }

  // One writev sends both parts in order; the count covers the two together and may fall short of
  // their sum.
  ssize_t Write(std::string_view head, std::string_view tail) override {
    iovec parts[2] = {{const_cast<char*>(head.data()), head.size()},
                      {const_cast<char*>(tail.data()), tail.size()}};
    ssize_t put = writev(fd_, parts, 2);
    return put < 0 ? -errno : put;
  }

  FileId Id() const override { return id_; }

  int Lock(LockMode mode) override {
    if (!regular_) return 0;
    int kind = mode == LockMode::kShared ? LOCK_SH : LOCK_EX;
    // With LOCK_NB a lock held elsewhere fails at once with -EWOULDBLOCK instead of waiting.
    return flock(fd_, kind | LOCK_NB) == 0 ? 0 : -errno;
  }

  int CutTo(off_t length) override {
    if (!regular_) return -ESPIPE;
    // ftruncate leaves the file offset alone: without the seek the next write would land past the
    // new end and leave a gap of zero bytes.
    if (ftruncate(fd_, length) != 0 || lseek(fd_, length, SEEK_SET) < 0) return -errno;
    return 0;
  }

 private:
  int fd_;
  FileId id_;
  bool regular_;
};

// The system reports a missing file and a missing folder alike; the folder part tells them apart.
int WithFolderPart(const std::string& name, int error) {
  if (error != ENOENT) return error;
  auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return error;
  // "/x" gives the folder "/", "a/b/x" gives "a/b".
  std::string folder = slash == 0 ? "/" : name.substr(0, slash);
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ENOTDIR;
  return error;
}

// An open of a FIFO waits for its other end; a stop ends the wait.
Opened Open(const std::string& name, int flags) {
  int fd;
  do {
    fd = open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && RetryAfter(errno));
  if (fd < 0) return {nullptr, WithFolderPart(name, errno)};
  struct stat info;
  if (fstat(fd, &info) != 0) {
    // close may change errno, so the fstat error is saved first.
    int error = errno;
    close(fd);
    return {nullptr, error};
  }
  return {std::make_unique<PosixByteFile>(fd, info), 0};
}

}  // namespace

Opened PosixFileSystem::OpenForReading(const std::string& name) { return Open(name, O_RDONLY); }

Opened PosixFileSystem::OpenForWriting(const std::string& name) {
  // Without O_TRUNC an existing file keeps its content until TextFiles has compared it with the
  // inputs and locked it.
  return Open(name, O_WRONLY | O_CREAT);
}

std::optional<FileId> PosixFileSystem::Identify(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

}  // namespace platform
