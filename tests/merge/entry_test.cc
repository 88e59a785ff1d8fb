// The merge decision and the merged line: whether a new line joins the pending line, and what
// the two make together.
#include "merge/entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text.h"
#include "support/bytes.h"

namespace merge {
namespace {

using testing_support::SameBytes;

// One pair of neighbouring lines and what their merge must give. A row with `merged` set to none
// expects the pending line back byte for byte and a page end of 0, so the last two fields can be
// left out of such a row.
struct Case {
  const char* what;
  std::string pending;
  std::string new_line;
  std::optional<std::string> merged;  // none: the lines stay apart
  platform::Pos page_end = 0;         // the merged line's; 0 when the lines stay apart
};

// Hands EntryOf the column of the first filler along with the line. Columns count from 1, so for
// "1234567apple}\leaderfill 3. \par" that is 14; a line without filler gives 0.
Entry EntryOfLine(std::string_view line) {
  return EntryOf(line, platform::Find(line, "\\leaderfill"));
}

// Lines join when their keys are equal and each has a dot behind its filler. The pending line
// keeps all it has ahead of its last dot, then come a comma, the new line's text between its
// filler and its last dot, and a fixed ". \par". So " 3" and " 9" make " 3, 9. \par", the blank
// coming from the new line. With the prefix 1234567, "apple" in columns 8 to 12, the brace in 13
// and the filler in 14 to 24, the merged line's last dot stands in column 30.
TEST(EntryTest, MergesOnlyIndexLinesOfOneEntryThatHaveAPageEnd) {
  const Case cases[] = {
      {"one entry", "1234567apple}\\leaderfill 3. \\par", "1234567apple}\\leaderfill 9. \\par",
       "1234567apple}\\leaderfill 3, 9. \\par", 30},
      {"a merged line grows", "1234567apple}\\leaderfill 3, 9. \\par",
       "1234567apple}\\leaderfill 12. \\par", "1234567apple}\\leaderfill 3, 9, 12. \\par", 34},
      {"prefix and the column before the filler are no part of the key",
       "1234567apple}\\leaderfill 3. \\par", "7654321apple)\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 3, 3. \\par", 30},
      {"case counts", "1234567apple}\\leaderfill 3. \\par", "1234567Apple}\\leaderfill 9. \\par",
       std::nullopt},
      {"a trailing blank counts", "1234567apple }\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 9. \\par", std::nullopt},
      {"a dot in the key", "1234567St. Louis}\\leaderfill 7. \\par",
       "1234567St. Louis}\\leaderfill 20. \\par", "1234567St. Louis}\\leaderfill 7, 20. \\par", 35},
      {"the last dot ends the page list", "1234567apple}\\leaderfill 2.14. \\par",
       "1234567apple}\\leaderfill 3.7. \\par", "1234567apple}\\leaderfill 2.14, 3.7. \\par", 35},
      {"a dotted page of the new line", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 3.5. \\par", "1234567apple}\\leaderfill 3, 3.5. \\par", 32},
      {"a new line without the closing: its last dot found by search",
       "1234567apple}\\leaderfill 1. \\par", "1234567apple}\\leaderfill 2.14.\\par",
       "1234567apple}\\leaderfill 1, 2.14. \\par", 33},
      {"an empty page list", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill. \\par", "1234567apple}\\leaderfill 3,. \\par", 28},
      {"the closing becomes \". \\par\"", "1234567apple}\\leaderfill 3.\\par",
       "1234567apple}\\leaderfill 9.}", "1234567apple}\\leaderfill 3, 9. \\par", 30},
      {"the page list may hold a second filler", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 9\\leaderfill 10. \\par",
       "1234567apple}\\leaderfill 3, 9\\leaderfill 10. \\par", 44},
      {"an empty key", "1234567\\leaderfill 8. \\par", "1234567\\leaderfill 9. \\par",
       "1234567\\leaderfill 8, 9. \\par", 24},
      {"a key of one character", "1234567x}\\leaderfill 3. \\par", "1234567x)\\leaderfill 9. \\par",
       "1234567x}\\leaderfill 3, 9. \\par", 26},
      {"bytes above 127", "1234567\xC3\xA4pfel}\\leaderfill 3. \\par",
       "1234567\xC3\xA4pfel}\\leaderfill 4. \\par", "1234567\xC3\xA4pfel}\\leaderfill 3, 4. \\par",
       31},
      {"the new line has no page end", "1234567quince}\\leaderfill 1. \\par",
       "1234567quince}\\leaderfill 4 \\par", std::nullopt},
      {"the pending line has no page end", "1234567plum}\\leaderfill 2 \\par",
       "1234567plum}\\leaderfill 6. \\par", std::nullopt},
      {"a dot only in the key is no page end", "1234567St. Louis}\\leaderfill 7 \\par",
       "1234567St. Louis}\\leaderfill 8. \\par", std::nullopt},
      {"a new line without filler", "1234567apple}\\leaderfill 3. \\par", "", std::nullopt},
      {"a pending line without filler", "", "\\bigskip", std::nullopt},
      {"two lines without filler", "\\medskip.", "\\bigskip.", std::nullopt},
      {"a filler-less line ahead of an empty key", "1234567.", "1234567\\leaderfill 9. \\par",
       std::nullopt},
      {"pending filler and new filler in other columns, the key of each its own",
       "1234567a.b.c.d.e}\\leaderfill 3 \\par", "1234567a.b.c.d.e}\\leaderfill 5. \\par",
       std::nullopt},
  };
  // MergeInto changes its first argument, so each row works on a copy and c.pending stays as it
  // was for the comparison below.
  for (const auto& c : cases) {
    std::string pending = c.pending;
    // This string must live until MergeInto returns, because the entry passed there takes its key
    // from here and not from the line being changed.
    const std::string pending_key(EntryOfLine(c.pending).key);
    Entry pending_entry = EntryOfLine(c.pending);
    pending_entry.key =
        pending_key;  // the key outlives the line it came from, as a merge rebuilds it
    platform::Pos page_end = MergeInto(pending, pending_entry, c.new_line, EntryOfLine(c.new_line));
    // For a row without a merge the expected text falls back to c.pending, so this also catches a
    // refused merge that has already touched the pending line.
    EXPECT_TRUE(SameBytes(c.merged.value_or(c.pending), pending)) << c.what;
    // The page end is a column of the line after the merge, not before it: in the first row the
    // dot moves from 27 to 30 as ", 9" goes in ahead of it.
    EXPECT_EQ(page_end, c.page_end) << c.what;
  }
}

// With the filler in column 14 the key is columns 8 to 12, and column 13 belongs to neither. A
// filler in column 9, 8 or 1 leaves no column for the key, which must then come out empty rather
// than run backwards. A line without filler has an empty key too, so equal keys alone do not prove
// that two lines belong together.
TEST(EntryTest, TheKeyStandsFromColumn8ToTwoColumnsAheadOfTheFiller) {
  struct KeyCase {
    std::string line;
    const char* key;
  } cases[] = {
      {"1234567apple}\\leaderfill 3. \\par", "apple"},
      {"1234567}\\leaderfill 3. \\par", ""},
      {"1234567\\leaderfill 3. \\par", ""},
      {"\\leaderfill 3. \\par", ""},
      {"no filler here. yes.", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryOfLine(c.line).key, c.key) << c.line;
}

// The search runs from the end of the line but must not go back past the filler: the dots of
// "a.b.c.d.e" lie ahead of it and give 0. In "2.14." the dot in column 27 is part of the page and
// the one in column 30 ends the list. A dot right behind the filler counts, in column 25.
TEST(EntryTest, ThePageEndIsTheLastDotBehindTheFiller) {
  struct PageEndCase {
    std::string line;
    platform::Pos page_end;
  } cases[] = {
      {"1234567apple}\\leaderfill 3, 9. \\par", 30},
      {"1234567apple}\\leaderfill 2.14. \\par", 30},
      {"1234567apple}\\leaderfill 2.14.\\par", 30},
      {"1234567apple}\\leaderfill 2.14.}", 30},
      {"1234567a.b.c.d.e}\\leaderfill 3 \\par", 0},
      {"1234567apple}\\leaderfill. \\par", 25},
      {"no filler here. yes.", 0},
  };
  for (const auto& c : cases) {
    std::string_view line = c.line;
    // A line without filler passes 0 as the filler's column, and PageEnd must answer 0 even though
    // that line holds dots.
    EXPECT_EQ(PageEnd(line, platform::Find(line, "\\leaderfill")), c.page_end) << c.line;
  }
}

}  // namespace
}  // namespace merge
