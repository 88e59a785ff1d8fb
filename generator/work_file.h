// Seeded work files for the benchmark and the stop test. The same seed and size give the same bytes
// on every machine, so two runs, or two machines, measure the same input.
#ifndef GENERATOR_WORK_FILE_H_
#define GENERATOR_WORK_FILE_H_

#include <cstdint>
#include <ostream>

namespace generator {

// A BASE.wk2 of exactly `lines` lines, each ended by CR LF, shaped like an index of a book: a few
// leading lines, then entries in the order symbols, numbers, letters A to Z; most entries with one
// to five pages, a few with hundreds; sort keys in "\A" stretches, tails behind "\par", repeated
// lines, and titles long enough to wrap.
void WriteIndexFile(std::uint64_t seed, std::int64_t lines, std::ostream& out);

// A BASE.wk2 of `lines` lines of one entry with rising page numbers: Plexmer merges all of them
// into one line (about 700 KB for 100,000 lines).
void WriteOneEntryFile(std::int64_t lines, std::ostream& out);

// A BASE.wk3 of one index line of `bytes` bytes or a few more, ended by CR LF: an entry whose page
// list has a blank ahead of every page number.
void WriteLongLineFile(std::int64_t bytes, std::ostream& out);

}  // namespace generator

#endif  // GENERATOR_WORK_FILE_H_
