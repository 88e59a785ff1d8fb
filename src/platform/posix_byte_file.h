// The file system of this machine.
#ifndef PLATFORM_POSIX_BYTE_FILE_H_
#define PLATFORM_POSIX_BYTE_FILE_H_

#include "platform/byte_file.h"

namespace platform {

class PosixFileSystem : public FileSystem {
 public:
  Opened OpenForReading(const std::string& name) override;
  Opened OpenForWriting(const std::string& name) override;
  std::optional<FileId> Identify(const std::string& name) override;
};

}  // namespace platform

#endif  // PLATFORM_POSIX_BYTE_FILE_H_
