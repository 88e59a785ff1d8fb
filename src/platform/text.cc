#include "platform/text.h"

#include <cstdint>
#include <cstring>

#include "platform/byte_scan.h"

namespace platform {

namespace {

Pos Length(std::string_view text) { return static_cast<Pos>(text.size()); }

// Whether `pattern` stands at `p` from its third byte on. A loop, not a library call: the
// patterns are short and a call per candidate costs more than the compare.
inline bool RestMatches(const char* p, std::string_view pattern) {
  size_t i = 2;
  for (; i + 8 <= pattern.size(); i += 8) {
    std::uint64_t have, want;
    std::memcpy(&have, p + i, 8);
    std::memcpy(&want, pattern.data() + i, 8);
    if (have != want) return false;
  }
  for (; i < pattern.size(); ++i) {
    if (p[i] != pattern[i]) return false;
  }
  return true;
}

// The first of the 16 places from `p` on where `pattern` (two bytes or more) starts, or null.
// Reads p to p + 16.
inline const char* SearchBlock(const char* p, scan::Lanes first, scan::Lanes second,
                               std::string_view pattern) {
  scan::Mask hits = (scan::Load(p) == first) & (scan::Load(p + 1) == second);
  for (int lane; (lane = scan::FirstLane(hits)) < scan::kWidth; hits[lane] = 0) {
    if (RestMatches(p + lane, pattern)) return p + lane;
  }
  return nullptr;
}

// First place in [from, last] where `pattern` (two bytes or more) starts, or null; `last` leaves
// room for the pattern. Candidates are the places that hold its first two bytes.
const char* Search(const char* from, const char* last, std::string_view pattern) {
  if (last - from + 1 < scan::kWidth) {
    for (const char* p = from; p <= last; ++p) {
      if (p[0] == pattern[0] && p[1] == pattern[1] && RestMatches(p, pattern)) return p;
    }
    return nullptr;
  }
  const scan::Lanes first = scan::Splat(pattern[0]);
  const scan::Lanes second = scan::Splat(pattern[1]);
  for (const char* p = from; p + scan::kWidth - 1 < last; p += scan::kWidth) {
    if (const char* at = SearchBlock(p, first, second, pattern)) return at;
  }
  // The last block ends at `last`; it may go over places already passed, which fail again.
  return SearchBlock(last - (scan::kWidth - 1), first, second, pattern);
}

}  // namespace

Pos Find(std::string_view text, std::string_view pattern, Pos start) {
  if (text.empty() || start > Length(text)) return 0;
  if (pattern.empty()) return start >= 1 ? start : 0;
  if (start < 1) start = 1;
  const char* from = text.data() + (start - 1);
  const char* end = text.data() + text.size();
  if (static_cast<size_t>(end - from) < pattern.size()) return 0;
  const char* at;
  if (pattern.size() == 1) {
    at = static_cast<const char*>(std::memchr(from, pattern[0], end - from));
  } else {
    at = Search(from, end - pattern.size(), pattern);
  }
  return at == nullptr ? 0 : static_cast<Pos>(at - text.data()) + 1;
}

}  // namespace platform
