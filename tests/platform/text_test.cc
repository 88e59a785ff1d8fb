/*
 * Checks the text functions Find, Mid, Left and SameFromEnd, whose positions count from 1 and may
 * be zero or negative. Tables pin the edge rules. Two exhaustive tests then move a difference or a
 * match through every place, because these functions work on blocks of bytes and a mistake could
 * depend on length or position.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// One call of Find and its result. Positions count from 1, and an expected 0 means not found.
struct FindCase {
  const char* text;
  const char* pattern;
  Pos start;
  Pos expected;
};

// A start below 1 searches from the first byte. An empty pattern is found at the start itself, but
// only if that is a place in the text: 3 in "abc" gives 3, while 4 and 0 give 0.
TEST(TextTest, FindFollowsItsEdgeRules) {
  const FindCase cases[] = {
      {"abcabc", "bc", 1, 2},
      {"abcabc", "bc", 3, 5},
      {"abcabc", "bc", 6, 0},
      {"abcabc", "bc", 0, 2},
      {"abcabc", "bc", -5, 2},
      {"", "a", 1, 0},
      {"", "", 1, 0},
      {"abc", "", 2, 2},
      {"abc", "", 3, 3},
      {"abc", "", 4, 0},
      {"abc", "", 0, 0},
      {"abc", "d", 1, 0},
      {"abc", "abcd", 1, 0},
      {"abc", "c", 4, 0},
      {"a.b.", ".", 3, 4},
      {"\\leaderfill", "\\leaderfill", 1, 1},
      {"x\\LEADERFILL", "\\leaderfill", 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(c.text, c.pattern, c.start), c.expected)
        << "Find(\"" << c.text << "\", \"" << c.pattern << "\", " << c.start << ")";
  }
}

struct MidCase {
  const char* text;
  Pos start;
  Pos length;  // -100 for the form without a length
  const char* expected;
};

// Places before the text use up the length: start 0 with length 3 covers places 0, 1 and 2 and
// gives "ab", and start -2 gives nothing. Without a length, any start below 1 gives the whole
// text.
TEST(TextTest, MidAndLeftFollowTheirEdgeRules) {
  const MidCase cases[] = {
      {"abcdef", 2, 3, "bcd"},     {"abcdef", 0, 3, "ab"},        {"abcdef", -1, 3, "a"},
      {"abcdef", -2, 3, ""},       {"abcdef", 5, 10, "ef"},       {"abcdef", 7, 1, ""},
      {"abcdef", 3, 0, ""},        {"abcdef", 3, -4, ""},         {"", 1, 1, ""},
      {"abcdef", 3, -100, "cdef"}, {"abcdef", 0, -100, "abcdef"}, {"abcdef", -9, -100, "abcdef"},
      {"abcdef", 6, -100, "f"},    {"abcdef", 7, -100, ""},       {"", 1, -100, ""},
  };
  for (const auto& c : cases) {
    std::string got(c.length == -100 ? Mid(c.text, c.start) : Mid(c.text, c.start, c.length));
    EXPECT_EQ(got, c.expected) << "Mid(\"" << c.text << "\", " << c.start << ", " << c.length
                               << ")";
  }
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Left("abc", 3), "abc");
  EXPECT_EQ(Left("abc", 99), "abc");
}

// The strings are built with a length, as a plain literal would end at the zero byte.
TEST(TextTest, BytesAboveAsciiAndZeroAreOrdinaryBytes) {
  const std::string text("a\0b\xe9.", 5);
  EXPECT_EQ(Find(text, std::string("\0", 1)), 2);
  EXPECT_EQ(Find(text, "\xe9"), 4);
  EXPECT_EQ(std::string(Mid(text, 2, 3)), std::string("\0b\xe9", 3));
  EXPECT_TRUE(SameFromEnd(Mid(text, 1, 5), text));
  EXPECT_FALSE(SameFromEnd("Apple", "apple"));
  EXPECT_FALSE(SameFromEnd("apple", "apple "));
}

// Compared from the end, eight bytes at a time: every length around a word, and a difference in
// each place.
TEST(TextTest, SameFromEndFindsADifferenceInEveryPlace) {
  // The lengths 0 to 20 lie below, at and beyond one and two steps of eight bytes, so the rest
  // that fills no whole step is tested too.
  for (size_t length = 0; length <= 20; ++length) {
    const std::string line(length, 'x');
    EXPECT_TRUE(SameFromEnd(line, line)) << length;
    EXPECT_FALSE(SameFromEnd(line, line + "x")) << length;
    for (size_t at = 0; at < length; ++at) {
      std::string other = line;
      other[at] = '\xE9';
      EXPECT_FALSE(SameFromEnd(line, other)) << length << " at " << at;
    }
  }
}

// The search filters sixteen places at a time; every length of the places a match may start at, up
// to three blocks, and every place of a match, near misses around it, must give what a plain
// search gives.
TEST(TextTest, FindAgreesWithAPlainSearchAtEveryPlace) {
  const std::string patterns[] = {"\\leaderfill", "\\A", "\\par", "..", "\\l"};
  for (const std::string& pattern : patterns) {
    for (size_t length = 0; length < pattern.size() + 48; ++length) {
      for (size_t at = 0; at + pattern.size() <= length; ++at) {
        std::string text(length, '\\');
        // Fills the text with backslashes and some "l", so the beginning of most patterns turns up
        // in many wrong places. "\\l" can even match in the filler, which is why the expected
        // place comes from a plain search and not from `at`.
        for (size_t i = 1; i < length; i += 3) text[i] = 'l';
        std::string near = pattern;
        // Flips the lowest bit of the last byte, so "\\par" becomes "\\pas". This near miss ends
        // right before the real match if there is room.
        near.back() ^= 1;
        if (at >= near.size()) text.replace(at - near.size(), near.size(), near);
        text.replace(at, pattern.size(), pattern);
        for (Pos start = -1; start <= static_cast<Pos>(length) + 1; ++start) {
          size_t from = start < 1 ? 0 : static_cast<size_t>(start - 1);
          size_t plain = from > text.size() ? std::string::npos : text.find(pattern, from);
          // Turns the plain result, which counts from 0, into a place that counts from 1, with 0
          // for no match or a start behind the text.
          Pos expected = plain == std::string::npos || start > static_cast<Pos>(length)
                             ? 0
                             : static_cast<Pos>(plain) + 1;
          ASSERT_EQ(Find(text, pattern, start), expected)
              << "pattern " << pattern << " in \"" << text << "\" from " << start;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
