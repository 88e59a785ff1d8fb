// bench_generate KIND SIZE FILE [SEED]: writes one benchmark input, for profiling by hand.
//   index SIZE      a BASE.wk2 of SIZE lines
//   one-entry SIZE  a BASE.wk2 of SIZE lines of one entry
//   long-line SIZE  a BASE.wk3 of one line of SIZE bytes
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "generator/work_file.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_generate index|one-entry|long-line SIZE FILE [SEED]\n");
    return 2;
  }
  std::string kind = argv[1];
  std::int64_t size = std::strtoll(argv[2], nullptr, 10);
  std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  if (kind == "index") {
    generator::WriteIndexFile(seed, size, out);
  } else if (kind == "one-entry") {
    generator::WriteOneEntryFile(size, out);
  } else if (kind == "long-line") {
    generator::WriteLongLineFile(size, out);
  } else {
    std::fprintf(stderr, "bench_generate: unknown kind %s\n", kind.c_str());
    return 2;
  }
  out.close();
  if (!out) {
    std::fprintf(stderr, "bench_generate: %s: write failed\n", argv[3]);
    return 1;
  }
  return 0;
}
