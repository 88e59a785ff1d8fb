#include "merge/normalise.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "merge/columns.h"
#include "platform/byte_scan.h"
#include "platform/work_file.h"

namespace merge {

namespace {

using platform::Find;
using platform::kLeaderfill;
using platform::Pos;

constexpr std::string_view kPar = "\\par";
constexpr std::string_view kCutMark = "\\A";
constexpr Pos kParEndOffset = static_cast<Pos>(kPar.size()) - 1;

// Where the control words of a line stand, 0 for none.
struct Marks {
  Pos filler = 0;  // the first "\leaderfill"
  Pos cut = 0;     // the first "\A", when it stands ahead of `par` (or there is no `par`)
  Pos par = 0;     // the closing "\par"
};

// Whether `word` stands in `line` from the 0-based `at` on.
bool WordAt(std::string_view line, size_t at, std::string_view word) {
  return line.size() - at >= word.size() &&
         std::memcmp(line.data() + at, word.data(), word.size()) == 0;
}

// Looks at the control word that the backslash at `at` begins; true once all marks are known. A
// "\par" ahead of the first "\leaderfill" counts only when the line holds none.
inline bool NoteControlWord(std::string_view line, size_t at, Marks& marks,
                            Pos& par_without_filler) {
  const Pos column = static_cast<Pos>(at) + 1;
  if (at + 1 >= line.size()) return false;
  switch (line[at + 1]) {
    case 'A':
      if (marks.cut == 0) marks.cut = column;
      break;
    case 'l':
      if (marks.filler == 0 && WordAt(line, at, kLeaderfill)) marks.filler = column;
      break;
    case 'p':
      if (column < kEntryColumn || !WordAt(line, at, kPar)) break;
      if (marks.filler != 0) {
        marks.par = column;
        return true;  // a later "\A" stands behind the closing "\par", which drops it or keeps it
      }
      if (par_without_filler == 0) par_without_filler = column;
      break;
  }
  return false;
}

// One pass over the backslashes of `line`.
Marks FindMarks(std::string_view line) {
  Marks marks;
  Pos par_without_filler = 0;
  namespace scan = platform::scan;
  const scan::Lanes backslash = scan::Splat('\\');
  scan::VisitPicked(
      line.data(), line.data() + line.size(),
      [backslash](scan::Lanes block) { return block == backslash; },
      [&](const char* at) {
        return NoteControlWord(line, static_cast<size_t>(at - line.data()), marks,
                               par_without_filler);
      });
  // NoteControlWord stops early only once the filler is known.
  if (marks.filler == 0) marks.par = par_without_filler;
  return marks;
}

// The move itself, given the closing "\par": false when there is no tail to move, and `line`
// is left as it was.
inline bool MoveInto(std::string_view raw, Pos par, std::string& line) {
  if (par == 0) return false;
  const size_t par_end = static_cast<size_t>(par + kParEndOffset);
  if (raw.size() <= par_end) return false;
  // The prefix stays in place, the body shifts one column on for the moved character and what
  // followed the "\par" goes. The "\par" stands from column 8 on, so the raw line holds the
  // prefix and the column behind it.
  line.resize(par_end + 1);
  char* to = line.data();
  std::memcpy(to, raw.data(), kEntryColumn);
  to[kPrefixLength] = raw.back();
  std::memcpy(to + kEntryColumn, raw.data() + kPrefixLength, par_end - kPrefixLength);
  return true;
}

// The cut itself: the text from `cut` up to `filler` goes, when the filler stands behind it.
// Gives the filler's position afterwards.
Pos Cut(std::string& line, Pos cut, Pos filler) {
  if (cut == 0 || filler <= cut) return filler;
  line.erase(static_cast<size_t>(cut - 1), static_cast<size_t>(filler - cut));
  return cut;
}

// Whether `c` is one of the characters of "\leaderfill"; asked for every moved character.
bool MayFormFiller(char c) {
  switch (c) {
    case '\\':
    case 'l':
    case 'e':
    case 'a':
    case 'd':
    case 'r':
    case 'f':
    case 'i':
      return true;
    default:
      return false;
  }
}

// After MoveInto the body stands one column on, so a mark from column 8 on moves with it. Only a
// mark that stood across column 8, or a word that takes in the moved character there, is searched
// for again: a second scan of every moved line would cost a fifth more.

// The first "\leaderfill" of the moved `line`, from `before`, where it stood in the raw line.
Pos FillerAfterMove(std::string_view line, Pos before) {
  if (before >= 1 && before < kEntryColumn) return Find(line, kLeaderfill);
  if (MayFormFiller(line[kPrefixLength])) {
    if (Pos formed = Find(platform::Left(line, kEntryColumn + 10), kLeaderfill)) return formed;
  }
  return before == 0 ? 0 : before + 1;
}

// The first "\A" of the moved `line`, from `before`, where it stood in the raw line.
Pos CutAfterMove(std::string_view line, Pos before) {
  const char moved = line[kPrefixLength];
  if (before == kPrefixLength) return Find(line, kCutMark);
  if (before != 0 && before < kPrefixLength) return before;
  if (moved == 'A' && line[kPrefixLength - 1] == '\\') return kPrefixLength;
  if (moved == '\\' && line[kPrefixLength + 1] == 'A') return kEntryColumn;
  return before == 0 ? 0 : before + 1;
}

}  // namespace

void MoveTail(std::string& line) {
  Pos filler = Find(line, kLeaderfill);
  const std::string raw = line;
  MoveInto(raw, Find(raw, kPar, std::max<Pos>(kEntryColumn, filler)), line);
}

void CutA(std::string& line) {
  Pos cut = Find(line, kCutMark);
  if (cut != 0) Cut(line, cut, Find(line, kLeaderfill));
}

Pos Normalise(std::string& line) {
  const std::string raw = line;
  return NormaliseInto(raw, line);
}

Pos NormaliseInto(std::string_view raw, std::string& line) {
  Marks marks = FindMarks(raw);
  if (MoveInto(raw, marks.par, line)) {
    marks.filler = FillerAfterMove(line, marks.filler);
    marks.cut = CutAfterMove(line, marks.cut);
  } else {
    line.assign(raw);
  }
  return Cut(line, marks.cut, marks.filler);
}

}  // namespace merge
