// Line splitting by the reading rules, without keeping the lines: what any reader of a work file
// has to do at least.
#ifndef BENCH_LINE_COUNT_H_
#define BENCH_LINE_COUNT_H_

namespace bench {

// Reads `fd` to its end in blocks of 128 KiB and gives the number of lines: CR, LF, CR LF and
// LF CR end a line, a byte 26 ends the input, a last line without a line end counts.
long long CountLines(int fd);

// CountLines on the file `path`; -1 when it cannot be opened.
long long CountLines(const char* path);

}  // namespace bench

#endif  // BENCH_LINE_COUNT_H_
