// Text helpers with the edge rules the programs' steps rely on. Positions are 1-based and every
// call is total: no position or length, however far out of range, makes one fail.
#ifndef PLATFORM_TEXT_H_
#define PLATFORM_TEXT_H_

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/byte_scan.h"

namespace platform {

using Pos = std::int64_t;

namespace internal {

template <typename Word = std::uint64_t>
inline Word LoadWord(const char* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether `pattern` stands at `p`, its first byte known to match. A loop, not a library call: the
// patterns are short and a call per candidate costs more than the compare.
inline bool RestMatches(const char* p, std::string_view pattern) {
  size_t i = 1;
  for (; i + 8 <= pattern.size(); i += 8) {
    if (LoadWord(p + i) != LoadWord(pattern.data() + i)) return false;
  }
  for (; i < pattern.size(); ++i) {
    if (p[i] != pattern[i]) return false;
  }
  return true;
}

// First place in [from, last] where `pattern` (two bytes or more) starts, or null; `last` leaves
// room for the pattern. Candidates are the places that hold its first byte.
inline const char* Search(const char* from, const char* last, std::string_view pattern) {
  const scan::Lanes first = scan::Splat(pattern[0]);
  return scan::VisitPicked(
      from, last + 1, [first](scan::Lanes block) { return block == first; },
      [pattern](const char* p) { return RestMatches(p, pattern); });
}

}  // namespace internal

// Position of the first match of `pattern` in `text` at or after `start`, else 0. An empty text
// gives 0; a start beyond the end gives 0; a start below 1 counts as 1 for a non-empty pattern;
// an empty pattern gives `start` when it lies within the text, else 0.
// Inline: the programs search every line several times, mostly for fixed patterns.
inline Pos Find(std::string_view text, std::string_view pattern, Pos start = 1) {
  if (text.empty() || start > static_cast<Pos>(text.size())) return 0;
  if (pattern.empty()) return start >= 1 ? start : 0;
  if (start < 1) start = 1;
  const char* from = text.data() + (start - 1);
  const char* end = text.data() + text.size();
  if (static_cast<size_t>(end - from) < pattern.size()) return 0;
  const char* at;
  if (pattern.size() == 1) {
    at = static_cast<const char*>(std::memchr(from, pattern[0], end - from));
  } else {
    at = internal::Search(from, end - pattern.size(), pattern);
  }
  return at == nullptr ? 0 : static_cast<Pos>(at - text.data()) + 1;
}

// `length` bytes of `text` from `start`. A start below 1 shortens the length by the missing part;
// a length of 0 or less, or a start beyond the end, gives the empty text; the result is cut at the
// end of the text. The result views `text`.
inline std::string_view Mid(std::string_view text, Pos start, Pos length) {
  if (length <= 0) return {};
  if (start < 1) {
    length += start - 1;
    start = 1;
  }
  const Pos size = static_cast<Pos>(text.size());
  if (length <= 0 || start > size) return {};
  const Pos available = size - (start - 1);
  return text.substr(static_cast<size_t>(start - 1),
                     static_cast<size_t>(length < available ? length : available));
}

// The rest of `text` from `start` (from 1 when below 1); empty when `start` lies beyond the end.
inline std::string_view Mid(std::string_view text, Pos start) {
  if (start < 1) start = 1;
  if (start > static_cast<Pos>(text.size())) return {};
  return text.substr(static_cast<size_t>(start - 1));
}

// The first `count` bytes of `text`: empty for a count below 0, the whole text beyond its length.
inline std::string_view Left(std::string_view text, Pos count) {
  if (count <= 0) return {};
  if (count >= static_cast<Pos>(text.size())) return text;
  return text.substr(0, static_cast<size_t>(count));
}

// Whether `a` and `b` hold the same bytes. Compared from the end, eight bytes at a time: lines
// that differ mostly differ near their ends, such as two lines of one entry in their page lists.
inline bool SameFromEnd(std::string_view a, std::string_view b) {
  size_t left = a.size();
  if (left != b.size()) return false;
  using internal::LoadWord;
  for (; left >= 8; left -= 8) {
    if (LoadWord(a.data() + left - 8) != LoadWord(b.data() + left - 8)) return false;
  }
  if (left >= 4) {
    if (LoadWord<std::uint32_t>(a.data() + left - 4) !=
        LoadWord<std::uint32_t>(b.data() + left - 4))
      return false;
    left -= 4;
  }
  for (; left > 0; --left) {
    if (a[left - 1] != b[left - 1]) return false;
  }
  return true;
}

}  // namespace platform

#endif  // PLATFORM_TEXT_H_
