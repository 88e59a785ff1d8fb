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
std::string_view Mid(std::string_view text, Pos start, Pos length);

// The rest of `text` from `start` (from 1 when below 1); empty when `start` lies beyond the end.
std::string_view Mid(std::string_view text, Pos start);

// The first `count` bytes of `text`: empty for a count below 0, the whole text beyond its length.
std::string_view Left(std::string_view text, Pos count);

// Byte-wise equality: same length, same bytes.
inline bool Same(std::string_view a, std::string_view b) { return a == b; }

}  // namespace platform

#endif  // PLATFORM_TEXT_H_
