// The one block scan under the text search, the control words and the line reader: every range
// up to three blocks long, a picked byte at every place, each picked byte visited once, in order.
#include "platform/byte_scan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::scan {
namespace {

constexpr size_t kLongest = 3 * kWidth;

auto PickBackslashes() {
  return [](Lanes block) { return block == Splat('\\'); };
}

// The places that VisitPicked visits in `length` bytes at `begin`, when no visit stops it.
std::vector<size_t> Visited(const char* begin, size_t length) {
  std::vector<size_t> visited;
  const char* stopped = VisitPicked(begin, begin + length, PickBackslashes(), [&](const char* p) {
    visited.push_back(static_cast<size_t>(p - begin));
    return false;
  });
  EXPECT_EQ(stopped, nullptr);
  return visited;
}

TEST(ByteScanTest, VisitsThePickedByteAtEveryPlaceOfEveryLength) {
  for (size_t length = 0; length <= kLongest; ++length) {
    for (size_t at = 0; at <= length; ++at) {  // at == length: no byte is picked
      // Exactly the range, so that a sanitizer sees a read outside it; picked bytes around it in
      // a second copy, so that a visit outside it shows.
      std::unique_ptr<char[]> exact(new char[length]);
      std::vector<char> framed(length + 2 * kWidth, '\\');
      char* inner = framed.data() + kWidth;
      for (char* range : {exact.get(), inner}) {
        std::fill(range, range + length, 'x');
        if (at < length) range[at] = '\\';
        const std::vector<size_t> expected =
            at < length ? std::vector<size_t>{at} : std::vector<size_t>{};
        EXPECT_EQ(Visited(range, length), expected) << length << " at " << at;
        const char* found =
            VisitPicked(range, range + length, PickBackslashes(), [](const char*) { return true; });
        EXPECT_EQ(found, at < length ? range + at : nullptr) << length << " at " << at;
      }
    }
  }
}

// In the last, overlapping block of a range, the lanes already passed are not visited again.
TEST(ByteScanTest, VisitsEachOfManyPickedBytesOnceInOrder) {
  for (size_t length = 0; length <= kLongest; ++length) {
    std::unique_ptr<char[]> range(new char[length]);
    std::fill(range.get(), range.get() + length, '\\');
    std::vector<size_t> every(length);
    for (size_t i = 0; i < length; ++i) every[i] = i;
    EXPECT_EQ(Visited(range.get(), length), every) << length;
    for (size_t stop = 0; stop < length; ++stop) {
      size_t calls = 0;
      const char* stopped = VisitPicked(range.get(), range.get() + length, PickBackslashes(),
                                        [&](const char*) { return calls++ == stop; });
      EXPECT_EQ(stopped, range.get() + stop) << length << " stopped at " << stop;
      EXPECT_EQ(calls, stop + 1) << length << " stopped at " << stop;
    }
  }
}

// A pick by value, not equality: every byte up to a bound, bytes above 127 included as values.
TEST(ByteScanTest, APickSeesEachByteAsAnUnsignedValue) {
  const char bytes[] = "\x1a\x1b\xe9\x00\x7f\x80\x01zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\x19";
  const size_t length = sizeof bytes - 1;
  for (size_t from = 0; from < length; ++from) {
    std::vector<size_t> visited;
    VisitPicked(
        bytes + from, bytes + length, [](Lanes block) { return block <= Splat(26); },
        [&](const char* p) {
          visited.push_back(static_cast<size_t>(p - bytes));
          return false;
        });
    std::vector<size_t> expected;
    for (size_t i : {size_t{0}, size_t{3}, size_t{6}, length - 1}) {
      if (i >= from) expected.push_back(i);
    }
    EXPECT_EQ(visited, expected) << "from " << from;
  }
}

}  // namespace
}  // namespace platform::scan
