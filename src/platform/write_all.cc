/*
 * Runs the template's write loop on one descriptor, turning each failed write into the -errno that
 * loop tests.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

int WriteAll(int fd, std::string_view bytes) {
  return WriteAll(
      [fd](std::string_view head, std::string_view) -> ssize_t {
        ssize_t put = write(fd, head.data(), head.size());
        return put < 0 ? -errno : put;
      },
      bytes);
}

}  // namespace platform
