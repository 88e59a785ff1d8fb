#include "merge/normalise.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "merge/literals.h"
#include "platform/byte_scan.h"

namespace merge {

namespace {

using platform::Find;
using platform::Pos;

constexpr Pos kParEndOffset = static_cast<Pos>(kPar.size()) - 1;

// Where the control words of a line stand, 0 for none.
struct Marks {
  Pos filler = 0;  // the first "\leaderfill"
  Pos cut = 0;     // the first "\A", when it stands ahead of `par` (or there is no `par`)
  Pos par = 0;     // the closing "\par"
};

bool At(std::string_view line, size_t at, std::string_view word) {
  return line.size() - at >= word.size() &&
         std::memcmp(line.data() + at, word.data(), word.size()) == 0;
}

// Looks at the control word that the backslash at `at` begins; true once all marks are known. A
// "\par" ahead of the first "\leaderfill" counts only when the line holds none.
bool Look(std::string_view line, size_t at, Marks& marks, Pos& par_without_filler) {
  const Pos column = static_cast<Pos>(at) + 1;
  if (at + 1 >= line.size()) return false;
  switch (line[at + 1]) {
    case 'A':
      if (marks.cut == 0) marks.cut = column;
      break;
    case 'l':
      if (marks.filler == 0 && At(line, at, kLeaderfill)) marks.filler = column;
      break;
    case 'p':
      if (column < kEntryColumn || !At(line, at, kPar)) break;
      if (marks.filler != 0) {
        marks.par = column;
        return true;  // a later "\A" stands behind the closing "\par", which drops it or keeps it
      }
      if (par_without_filler == 0) par_without_filler = column;
      break;
  }
  return false;
}

// One pass over the backslashes of `line`, sixteen bytes at a time: each one found starts the
// next block, as lines hold few of them.
Marks FindMarks(std::string_view line) {
  Marks marks;
  Pos par_without_filler = 0;
  namespace scan = platform::scan;
  const scan::Lanes backslash = scan::Splat('\\');
  size_t at = 0;
  while (at + scan::kWidth <= line.size()) {
    const int lane = scan::FirstLane(scan::Load(line.data() + at) == backslash);
    at += lane;
    if (lane == scan::kWidth) continue;
    if (Look(line, at, marks, par_without_filler)) return marks;
    ++at;
  }
  if (at < line.size() && line.size() >= scan::kWidth) {
    // The last block ends at the line's end; its lanes ahead of `at` were looked at already.
    const size_t base = line.size() - scan::kWidth;
    scan::Mask hits = scan::Load(line.data() + base) == backslash;
    for (int lane; (lane = scan::FirstLane(hits)) < scan::kWidth; hits[lane] = 0) {
      if (base + lane >= at && Look(line, base + lane, marks, par_without_filler)) return marks;
    }
  } else {
    for (; at < line.size(); ++at) {
      if (line[at] == '\\' && Look(line, at, marks, par_without_filler)) return marks;
    }
  }
  if (marks.filler == 0) marks.par = par_without_filler;
  return marks;
}

// Moves the `size` bytes at `bytes` one place on, over the byte behind them. The body of an index
// line is short: two words that cover it from both ends move it without a library call.
template <size_t kWord>
void ShiftByWords(char* bytes, size_t size) {
  char head[kWord], tail[kWord];
  std::memcpy(head, bytes, kWord);
  std::memcpy(tail, bytes + size - kWord, kWord);
  std::memcpy(bytes + 1, head, kWord);
  std::memcpy(bytes + 1 + size - kWord, tail, kWord);
}

// `size` is 4 or more: the body ends with its "\par".
void ShiftOn(char* bytes, size_t size) {
  if (size > 64) {
    std::memmove(bytes + 1, bytes, size);
  } else if (size >= 32) {
    ShiftByWords<32>(bytes, size);
  } else if (size >= 16) {
    ShiftByWords<16>(bytes, size);
  } else if (size >= 8) {
    ShiftByWords<8>(bytes, size);
  } else {
    ShiftByWords<4>(bytes, size);
  }
}

// The move itself, given the closing "\par": false when there is no tail to move.
bool Move(std::string& line, Pos par) {
  if (par == 0) return false;
  const size_t par_end = static_cast<size_t>(par + kParEndOffset);
  if (line.size() <= par_end) return false;
  // The prefix stays in place, the body shifts one column on for the moved character and what
  // followed the "\par" goes.
  const char moved = line.back();
  ShiftOn(line.data() + kPrefixLength, par_end - kPrefixLength);
  line[kPrefixLength] = moved;
  line.resize(par_end + 1);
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
bool InFiller(char c) {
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

// The marks of a line after Move, from those of the line before it. The body moved one column on,
// so a mark from column 8 on moves with it; a word that takes in the moved character in column 8,
// or a mark that stood across column 8 before the move, is searched for again.
Marks MarksAfterMove(std::string_view line, const Marks& before) {
  const char moved = line[kPrefixLength];
  Marks after;
  if (before.filler >= 1 && before.filler < kEntryColumn) {
    after.filler = Find(line, kLeaderfill);
  } else {
    if (InFiller(moved)) after.filler = Find(platform::Left(line, kEntryColumn + 10), kLeaderfill);
    if (after.filler == 0 && before.filler != 0) after.filler = before.filler + 1;
  }
  if (before.cut == kPrefixLength) {
    after.cut = Find(line, kCutMark);
  } else if (before.cut != 0 && before.cut < kPrefixLength) {
    after.cut = before.cut;
  } else if (moved == 'A' && line[kPrefixLength - 1] == '\\') {
    after.cut = kPrefixLength;
  } else if (moved == '\\' && line[kPrefixLength + 1] == 'A') {
    after.cut = kEntryColumn;
  } else if (before.cut != 0) {
    after.cut = before.cut + 1;
  }
  return after;
}

}  // namespace

void MoveTail(std::string& line) {
  Pos filler = Find(line, kLeaderfill);
  Move(line, Find(line, kPar, std::max<Pos>(kEntryColumn, filler)));
}

void CutA(std::string& line) {
  Pos cut = Find(line, kCutMark);
  if (cut != 0) Cut(line, cut, Find(line, kLeaderfill));
}

Pos Normalise(std::string& line) {
  Marks marks = FindMarks(line);
  if (Move(line, marks.par)) marks = MarksAfterMove(line, marks);
  return Cut(line, marks.cut, marks.filler);
}

}  // namespace merge
