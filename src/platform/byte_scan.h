// Sixteen bytes at a time: the scans under the text search and the line reader. The lines are
// short and full of backslashes, so one library call per candidate byte would cost more than the
// scan itself.
#ifndef PLATFORM_BYTE_SCAN_H_
#define PLATFORM_BYTE_SCAN_H_

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::scan {

constexpr int kWidth = 16;

using Lanes = unsigned char __attribute__((vector_size(kWidth)));
using Mask = signed char __attribute__((vector_size(kWidth)));  // -1 where a lane holds

inline Lanes Load(const char* p) {
  Lanes lanes;
  std::memcpy(&lanes, p, kWidth);
  return lanes;
}

inline Lanes Splat(char c) { return Lanes{} + static_cast<unsigned char>(c); }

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

// The first lane of `mask` that holds, or kWidth when none does.
inline int FirstLane(Mask mask) {
#if defined(__SSE2__)
  unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
  return bits == 0 ? kWidth : std::countr_zero(bits);
#else
  static_assert(std::endian::native == std::endian::little, "lanes are read lowest first");
  std::uint64_t low, high;
  std::memcpy(&low, &mask, 8);
  std::memcpy(&high, reinterpret_cast<const char*>(&mask) + 8, 8);
  if (low != 0) return std::countr_zero(low) / 8;
  if (high != 0) return 8 + std::countr_zero(high) / 8;
  return kWidth;
#endif
}

}  // namespace platform::scan

#endif  // PLATFORM_BYTE_SCAN_H_
