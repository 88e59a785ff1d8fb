/*
 * Counts lines in one pass over fixed blocks, so memory does not grow with the file. NextStop
 * skips ordinary text a word at a time, and CountLines decides what each stop means. Two pieces of
 * state cross from block to block: whether a line has begun, and which byte would complete a line
 * end that was cut.
 */
#include "bench/line_count.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

namespace {

constexpr std::size_t kBlock = 1 << 17;
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEnd = 26;

// The XOR turns a matching byte into 0, and subtracting 1 from it borrows into its top bit, which
// `~x` lets through: 0x0D against 0x0D gives 0x00, then 0xFF, then 0x80.
bool HasByte(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  std::uint64_t x = word ^ (kOnes * byte);
  return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// The first CR, LF or 26 in [p, end), or `end`; eight bytes at a time.
const char* NextStop(const char* p, const char* end) {
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (HasByte(word, kCr) || HasByte(word, kLf) || HasByte(word, kEnd)) break;
  }
  while (p < end && *p != kCr && *p != kLf && *p != kEnd) ++p;
  return p;
}

}  // namespace

long long CountLines(int fd) {
  std::vector<char> block(kBlock);
  long long lines = 0;
  bool in_line = false;
  char pair = 0;  // the byte that would complete a line end cut by the end of the last block
  for (;;) {
    ssize_t got = read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const char* p = block.data();
    const char* end = p + got;
    // With "a\r" in one block and "\nb" in the next, the LF is skipped here, giving two lines and
    // not three.
    if (pair != 0 && *p == pair) ++p;
    pair = 0;
    while (p < end) {
      const char* stop = NextStop(p, end);
      if (stop != p) in_line = true;
      if (stop == end) break;
      if (*stop == kEnd) return lines + (in_line ? 1 : 0);
      ++lines;
      in_line = false;
      char other = *stop == kCr ? kLf : kCr;
      p = stop + 1;
      if (p == end) {
        pair = other;
      } else if (*p == other) {
        ++p;
      }
    }
  }
  return lines + (in_line ? 1 : 0);
}

long long CountLines(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  long long lines = CountLines(fd);
  close(fd);
  return lines;
}

}  // namespace bench
