// Sixteen bytes at a time: the one scan under the text search, the control words of an index line
// and the line reader. The lines are short and full of backslashes, so one library call per
// candidate byte would cost more than the scan itself.
#ifndef PLATFORM_BYTE_SCAN_H_
#define PLATFORM_BYTE_SCAN_H_

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::scan {

constexpr int kWidth = 16;

using Lanes = unsigned char __attribute__((vector_size(kWidth)));
using Mask = signed char __attribute__((vector_size(kWidth)));  // -1 where a lane holds

inline Lanes Splat(char c) { return Lanes{} + static_cast<unsigned char>(c); }

namespace internal {

inline Lanes Load(const char* p) {
  Lanes lanes;
  std::memcpy(&lanes, p, kWidth);
  return lanes;
}

// One bit for each lane of `mask`, lane 0 the lowest: set where the lane holds.
inline unsigned Bits(Mask mask) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
#else
  unsigned bits = 0;
  for (int lane = 0; lane < kWidth; ++lane) bits |= (mask[lane] != 0 ? 1u : 0u) << lane;
  return bits;
#endif
}

// The bytes of the block at `block` whose bits are set, lowest first, until `visit` gives true.
template <typename Visit>
inline const char* VisitBits(const char* block, unsigned bits, Visit& visit) {
  for (; bits != 0; bits &= bits - 1) {
    const char* at = block + std::countr_zero(bits);
    if (visit(at)) return at;
  }
  return nullptr;
}

}  // namespace internal

// Calls `visit(p)` for each byte `p` of [begin, end), in order, that `pick` marks, until a call
// gives true; gives that byte, or null when none did. `pick` maps 16 bytes (Lanes) to a Mask, each
// lane by its own byte alone; it may see a byte twice, but each byte is visited once. Reads nothing
// outside the range.
template <typename Pick, typename Visit>
inline const char* VisitPicked(const char* begin, const char* end, Pick pick, Visit visit) {
  using internal::Bits;
  using internal::Load;
  using internal::VisitBits;
  const char* block = begin;
  for (; end - block >= kWidth; block += kWidth) {
    if (const char* at = VisitBits(block, Bits(pick(Load(block))), visit)) return at;
  }
  if (block == end) return nullptr;
  if (end - begin >= kWidth) {
    // The last block ends at `end`; its lanes ahead of `block` were visited already.
    const char* last = end - kWidth;
    return VisitBits(last, Bits(pick(Load(last))) & (~0u << (block - last)), visit);
  }
  // A range shorter than a block, a byte at a time: each byte picked in a block of its own.
  for (; block != end; ++block) {
    if (pick(Splat(*block))[0] != 0 && visit(block)) return block;
  }
  return nullptr;
}

}  // namespace platform::scan

#endif  // PLATFORM_BYTE_SCAN_H_
