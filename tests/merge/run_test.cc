// Whole runs without faults: what BASE.wk3 and the screen get from a BASE.wk2.
#include <gtest/gtest.h>

#include <string>

#include "index_lines.h"
#include "merge/plexmer.h"
#include "support/bytes.h"
#include "whole_run.h"

namespace merge {
namespace {

using testing_support::Crlf;
using testing_support::SameBytes;

// One complete run: the input text, the output expected from it byte for byte, and the length of
// the row of progress marks. The first member names the row in failure messages.
struct Case {
  const char* what;
  std::string wk2;
  std::string wk3;
  // In these rows this is one less than the number of lines from the first index line on. Leading
  // lines and that first index line add no mark, while a line that is merged or dropped still
  // does. The worked example has seven index lines behind its leading line, hence 6.
  int marks;
};

// A new line is compared with the line read just before it, not with the merged entry that is
// pending. So pages 3, 9, 9, 9 become 3, 9, because the repeats are dropped, while 3, 9, 3 stays
// 3, 9, 3, because its last line differs from its predecessor.
TEST(RunTest, WritesLeadingLinesThenOneLinePerEntry) {
  // Normalising moves the last character behind \par to the place after the first seven:
  // 1234567apple}\leaderfill 3. \parxA becomes 1234567Aapple}\leaderfill 3. \par, and the x is
  // lost. A line ending in \paryA gives the same text and is dropped as a repeat. Merging needs a
  // page end in both lines. The first seven characters and the closing one take no part in the
  // key, so 7654321berry) joins 1234567berry} and the pending line's own are kept.
  const Case cases[] = {
      {"the worked example",
       Crlf({"% sample index", kApple3, kApple9, kApple9, kApple12, kBerry4,
             "7654321berry)\\leaderfill 8. \\par", "1234567cherry}\\leaderfill 5. \\par"}),
       Crlf({"% sample index", "1234567apple}\\leaderfill 3, 9, 12. \\par",
             "1234567berry}\\leaderfill 4, 8. \\par", "1234567cherry}\\leaderfill 5. \\par"}),
       6},
      {"a page end found by search, not by the closing",
       Crlf({"1234567apple}\\leaderfill 1. \\par", "1234567apple}\\leaderfill 2.14.\\par"}),
       Crlf({"1234567apple}\\leaderfill 1, 2.14. \\par"}), 1},
      {"a page list that comes back", Crlf({kApple3, kApple9, kApple3}),
       Crlf({"1234567apple}\\leaderfill 3, 9, 3. \\par"}), 2},
      {"equal lines apart are all kept", Crlf({kApple3, kBerry4, kApple3}),
       Crlf({kApple3, kBerry4, kApple3}), 2},
      {"a run of equal lines keeps the first", Crlf({kApple3, kApple9, kApple9, kApple9}),
       Crlf({"1234567apple}\\leaderfill 3, 9. \\par"}), 3},
      {"the first new line is compared with the normalised first index line",
       Crlf({"1234567apple}\\leaderfill 3. \\parQ", "1234567Qapple}\\leaderfill 3. \\par"}),
       Crlf({"1234567Qapple}\\leaderfill 3. \\par"}), 1},
      {"lines equal once normalised",
       Crlf({kApple9, "1234567apple}\\leaderfill 3. \\parxA",
             "1234567apple}\\leaderfill 3. \\paryA"}),
       Crlf({kApple9, "1234567Aapple}\\leaderfill 3. \\par"}), 2},
      {"a pending line without page end takes no merge",
       Crlf({"1234567plum}\\leaderfill 2 \\par", "1234567plum}\\leaderfill 6. \\par",
             "1234567plum}\\leaderfill 7. \\par"}),
       Crlf({"1234567plum}\\leaderfill 2 \\par", "1234567plum}\\leaderfill 6, 7. \\par"}), 2},
      {"a new line without page end takes no part",
       Crlf({"1234567quince}\\leaderfill 1. \\par", "1234567quince}\\leaderfill 4 \\par"}),
       Crlf({"1234567quince}\\leaderfill 1. \\par", "1234567quince}\\leaderfill 4 \\par"}), 1},
      {"lines without filler stand in their places", Crlf({kApple3, "", "\\bigskip", kBerry4}),
       Crlf({kApple3, "", "\\bigskip", kBerry4}), 3},
      {"of two empty lines the second is dropped", Crlf({kApple3, "", "", kBerry4}),
       Crlf({kApple3, "", kBerry4}), 3},
      {"leading lines are copied as they are, a word in capitals among them",
       Crlf({"1234567x\\A}\\parZ", "\\LEADERFILL", "1234567a}\\leaderfills 3. \\parZ"}),
       Crlf({"1234567x\\A}\\parZ", "\\LEADERFILL", "1234567Za}\\leaderfills 3. \\par"}), 0},
      {"a first index line without a line end",
       std::string("% head\r\n1234567apple}\\leaderfill 3. \\parZ"),
       Crlf({"% head", "1234567Zapple}\\leaderfill 3. \\par"}), 0},
      {"a pending line without page end whose filler stands elsewhere than the next line's",
       Crlf({"1234567x}\\leaderfill 1. \\par", "1234567a.b.c.d.e}\\leaderfill 3 \\par",
             "1234567a.b.c.d.e}\\leaderfill 5. \\par"}),
       Crlf({"1234567x}\\leaderfill 1. \\par", "1234567a.b.c.d.e}\\leaderfill 3 \\par",
             "1234567a.b.c.d.e}\\leaderfill 5. \\par"}),
       2},
      {"a line without filler between an entry and an empty key",
       Crlf({"1234567a}\\leaderfill 1. \\par", "no filler line here. yes.",
             "1234567}\\leaderfill 2. \\par"}),
       Crlf({"1234567a}\\leaderfill 1. \\par", "no filler line here. yes.",
             "1234567}\\leaderfill 2. \\par"}),
       2},
      {"lines merge in their normalised form",
       Crlf({"1234567apple}\\A x\\leaderfill 3. \\par", "1234567\\partial}\\leaderfill 4. \\parQ",
             "1234567\\partial}\\A z\\leaderfill 5. \\parQ"}),
       Crlf({"1234567apple}\\leaderfill 3. \\par", "1234567Q\\partial}\\leaderfill 4, 5. \\par"}),
       2},
  };
  // A failed check does not leave the loop, so one pass shows each row that broke.
  for (const auto& c : cases) {
    auto run = RunPlexmer(c.wk2);
    EXPECT_TRUE(SameBytes(c.wk3, run.output)) << c.what;
    // With no marks the banner and its line end are still expected.
    EXPECT_EQ(run.screen, Marks(c.marks)) << c.what;
    EXPECT_TRUE(run.reports.empty()) << c.what;
    // The runner leaves the success status as soon as a report is shown, whatever the answer, so
    // this agrees with the empty report list above.
    EXPECT_EQ(run.status, platform::kExitSuccess) << c.what;
  }
}

}  // namespace
}  // namespace merge
