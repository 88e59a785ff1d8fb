// bench_floor INPUT REFERENCE OUTPUT: the least that any program with the programs' file contract
// must do, as the yardstick of the benchmark. It reads INPUT in blocks of 128 KiB and splits it by
// the line rules (CR, LF, CR LF and LF CR end a line, byte 26 ends the input), then writes the
// lines of REFERENCE, a file that a run of the program wrote, to OUTPUT one line at a time with
// one gathered write of the text and CR LF each, as the programs do: no buffer across lines.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bench/line_count.h"

namespace bench {
namespace {

constexpr char kCr = '\r';

bool WriteAll(int fd, const char* text, std::size_t size) {
  static const char kLineEnd[] = "\r\n";
  iovec parts[2] = {{const_cast<char*>(text), size}, {const_cast<char*>(kLineEnd), 2}};
  std::size_t left = size + 2;
  for (;;) {
    ssize_t put = writev(fd, parts, 2);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    std::size_t done = static_cast<std::size_t>(put);
    if (done == left) return true;
    left -= done;
    for (iovec& part : parts) {
      std::size_t taken = done < part.iov_len ? done : part.iov_len;
      part.iov_base = static_cast<char*>(part.iov_base) + taken;
      part.iov_len -= taken;
      done -= taken;
    }
  }
}

// Writes every CR LF line of [p, end) to `fd`; false on a failed write.
bool WriteLines(const char* p, const char* end, int fd) {
  while (p < end) {
    const char* cr = static_cast<const char*>(std::memchr(p, kCr, end - p));
    if (cr == nullptr) cr = end;
    if (!WriteAll(fd, p, cr - p)) return false;
    p = cr + 2;
  }
  return true;
}

int Fail(const char* name) {
  std::perror(name);
  return 1;
}

int Run(const char* input, const char* reference, const char* output) {
  int in = open(input, O_RDONLY);
  if (in < 0) return Fail(input);
  long long lines = CountLines(in);
  close(in);

  int ref = open(reference, O_RDONLY);
  if (ref < 0) return Fail(reference);
  struct stat info;
  fstat(ref, &info);
  const char* mapped = nullptr;
  if (info.st_size > 0) {
    void* map = mmap(nullptr, info.st_size, PROT_READ, MAP_PRIVATE, ref, 0);
    if (map == MAP_FAILED) return Fail(reference);
    mapped = static_cast<const char*>(map);
  }
  int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) return Fail(output);
  bool written = WriteLines(mapped, mapped + info.st_size, out);
  close(out);
  if (!written) return Fail(output);
  // Keeps the count alive, so the split is not optimised away.
  volatile long long counted = lines;
  (void)counted;
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_floor INPUT REFERENCE OUTPUT\n");
    return 2;
  }
  return bench::Run(argv[1], argv[2], argv[3]);
}
