// The one loop that writes until all is written: the work files, the screen and the report go
// through it, so each follows the same rule on signals.
#ifndef PLATFORM_WRITE_ALL_H_
#define PLATFORM_WRITE_ALL_H_

#include <sys/types.h>

#include <string_view>

#include "platform/signals.h"

namespace platform {

// Calls `write(head, tail)`, which writes a prefix of head + tail and gives its length or -errno,
// until both are written. Gives 0, or the errno of the call that failed (EINTR when a stop cut
// the writing short, ENOSPC for a call that took nothing). No call starts once a stop is pending,
// so a stop ends a write that a full pipe holds, even one that had written part of its bytes.
template <typename WriteCall>
int WriteAll(WriteCall&& write, std::string_view head, std::string_view tail = {}) {
  while (!head.empty() || !tail.empty()) {
    if (StopSignal() != 0) return EINTR;
    ssize_t put = write(head, tail);
    if (put < 0) {
      if (RetryAfter(static_cast<int>(-put))) continue;
      return static_cast<int>(-put);
    }
    if (put == 0) return ENOSPC;
    size_t done = static_cast<size_t>(put);
    size_t from_head = done < head.size() ? done : head.size();
    head.remove_prefix(from_head);
    tail.remove_prefix(done - from_head);
  }
  return 0;
}

// WriteAll on descriptor `fd`.
int WriteAll(int fd, std::string_view bytes);

}  // namespace platform

#endif  // PLATFORM_WRITE_ALL_H_
