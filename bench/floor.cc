// bench_floor INPUT REFERENCE OUTPUT [SCREEN]: the least that any program with the programs'
// contract must do, as the yardstick of the benchmark. It reads INPUT in blocks of 128 KiB and
// splits it by the line rules (CR, LF, CR LF and LF CR end a line, byte 26 ends the input), then
// writes the lines of REFERENCE, a file that a run of the program wrote, to OUTPUT one line at a
// time with one gathered write of the text and CR LF each, as the programs do: no buffer across
// lines. SCREEN, what the run showed on its screen, goes to standard output one row at a time,
// since the screen too sends each row as soon as it is full.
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

// Writes each row of [p, end), with its line end, to standard output in a write of its own.
void WriteRows(const char* p, const char* end) {
  while (p < end) {
    const char* row_end = static_cast<const char*>(std::memchr(p, '\n', end - p));
    row_end = row_end == nullptr ? end : row_end + 1;
    for (const char* q = p; q < row_end;) {
      ssize_t put = write(STDOUT_FILENO, q, row_end - q);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return;
      q += put;
    }
    p = row_end;
  }
}

// The bytes of `name`, mapped; empty for an empty file.
bool Map(const char* name, const char** bytes, std::size_t* size) {
  int fd = open(name, O_RDONLY);
  if (fd < 0) return false;
  struct stat info;
  fstat(fd, &info);
  *bytes = nullptr;
  *size = static_cast<std::size_t>(info.st_size);
  if (*size > 0) {
    void* map = mmap(nullptr, *size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) return false;
    *bytes = static_cast<const char*>(map);
  }
  close(fd);
  return true;
}

int Fail(const char* name) {
  std::perror(name);
  return 1;
}

int Run(const char* input, const char* reference, const char* output, const char* screen) {
  int in = open(input, O_RDONLY);
  if (in < 0) return Fail(input);
  long long lines = CountLines(in);
  close(in);

  const char* mapped;
  std::size_t size;
  if (!Map(reference, &mapped, &size)) return Fail(reference);
  const char* rows = nullptr;
  std::size_t rows_size = 0;
  if (screen != nullptr && !Map(screen, &rows, &rows_size)) return Fail(screen);
  int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) return Fail(output);
  bool written = WriteLines(mapped, mapped + size, out);
  close(out);
  if (!written) return Fail(output);
  WriteRows(rows, rows + rows_size);
  // Keeps the count alive, so the split is not optimised away.
  volatile long long counted = lines;
  (void)counted;
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: bench_floor INPUT REFERENCE OUTPUT [SCREEN]\n");
    return 2;
  }
  return bench::Run(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
}
