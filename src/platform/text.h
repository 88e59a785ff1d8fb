// Text helpers with the edge rules the programs' steps rely on. Positions are 1-based and every
// call is total: no position or length, however far out of range, makes one fail.
#ifndef PLATFORM_TEXT_H_
#define PLATFORM_TEXT_H_

#include <cstdint>
#include <string_view>

namespace platform {

using Pos = std::int64_t;

// Position of the first match of `pattern` in `text` at or after `start`, else 0. An empty text
// gives 0; a start beyond the end gives 0; a start below 1 counts as 1 for a non-empty pattern;
// an empty pattern gives `start` when it lies within the text, else 0.
Pos Find(std::string_view text, std::string_view pattern, Pos start = 1);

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

// Byte-wise equality: same length, same bytes.
inline bool Same(std::string_view a, std::string_view b) { return a == b; }

}  // namespace platform

#endif  // PLATFORM_TEXT_H_
