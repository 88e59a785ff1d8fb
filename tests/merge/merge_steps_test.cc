// The merge decision and the merged line: one pass of the merge steps on a pending line and a
// new line.
#include "merge/merge_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "step_harness.h"
#include "support/bytes.h"

namespace merge {
namespace {

using testing_support::SameBytes;

// Drives single passes of the merge steps and checks both ways a pass can end. Either the page
// list of the new line joins the pending line and nothing is written, or the pending line goes to
// the output and the new line takes its place. A pass needs file 2 open, which SetUp sees to, and
// a fresh state, which Pass sets up itself. Pass returns the bytes written, while the tests read
// the resulting lines and step values from the shared state_.
struct Case {
  const char* what;
  std::string pending;
  std::string new_line;
  std::optional<std::string> merged;  // none: the pending line is finished instead
};

// GoogleTest builds a new fixture for each TEST_F, so files and faults do not carry over between
// tests. Within one test the harness stays, and "out" grows from pass to pass.
class MergeStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File 2 is the one the merge steps write finished lines to. A failed ASSERT here keeps the
    // test body from running.
    ASSERT_EQ(harness_.files.OpenForWriting(2, "out"), platform::ErrorCode::kNone);
  }

  // Runs the merge steps once; gives what they wrote.
  // One pass on a pending line of its own: the state starts afresh, as at the first pass.
  std::string Pass(const std::string& pending, const std::string& new_line) {
    state_ = State{};
    state_.pending_line = pending;
    state_.new_line = new_line;
    // Earlier passes of the same test have left their lines in "out"; the old size marks where the
    // text of this pass begins.
    const size_t before = harness_.system.files["out"].size();
    MergeSteps(state_, harness_.context);
    return harness_.system.files["out"].substr(before);
  }

  StepHarness harness_;
  State state_;
};

TEST_F(MergeStepsTest, MergesOnlyIndexLinesOfOneEntryThatHaveAPageEnd) {
  // The key runs from column 8 up to, but not including, the character before the filler, and it
  // must match byte for byte. The page list runs from behind the first filler to the last dot, and
  // that dot has to stand behind the filler. A merge keeps the pending line up to its last dot,
  // adds a comma and the new page list with its own blank, and closes with ". \par", whatever
  // closing either line had.
  const Case cases[] = {
      {"one entry", "1234567apple}\\leaderfill 3. \\par", "1234567apple}\\leaderfill 9. \\par",
       "1234567apple}\\leaderfill 3, 9. \\par"},
      {"a merged line grows", "1234567apple}\\leaderfill 3, 9. \\par",
       "1234567apple}\\leaderfill 12. \\par", "1234567apple}\\leaderfill 3, 9, 12. \\par"},
      {"prefix and the column before the filler are no part of the key",
       "1234567apple}\\leaderfill 3. \\par", "7654321apple)\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 3, 3. \\par"},
      {"case counts", "1234567apple}\\leaderfill 3. \\par", "1234567Apple}\\leaderfill 9. \\par",
       std::nullopt},
      {"a trailing blank counts", "1234567apple }\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 9. \\par", std::nullopt},
      {"a dot in the key", "1234567St. Louis}\\leaderfill 7. \\par",
       "1234567St. Louis}\\leaderfill 20. \\par", "1234567St. Louis}\\leaderfill 7, 20. \\par"},
      {"the last dot ends the page list", "1234567apple}\\leaderfill 2.14. \\par",
       "1234567apple}\\leaderfill 3.7. \\par", "1234567apple}\\leaderfill 2.14, 3.7. \\par"},
      {"a dotted page of the new line", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 3.5. \\par", "1234567apple}\\leaderfill 3, 3.5. \\par"},
      {"an empty page list", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill. \\par", "1234567apple}\\leaderfill 3,. \\par"},
      {"the closing becomes \". \\par\"", "1234567apple}\\leaderfill 3.\\par",
       "1234567apple}\\leaderfill 9.}", "1234567apple}\\leaderfill 3, 9. \\par"},
      {"the page list may hold a second filler", "1234567apple}\\leaderfill 3. \\par",
       "1234567apple}\\leaderfill 9\\leaderfill 10. \\par",
       "1234567apple}\\leaderfill 3, 9\\leaderfill 10. \\par"},
      {"an empty key", "1234567\\leaderfill 8. \\par", "1234567\\leaderfill 9. \\par",
       "1234567\\leaderfill 8, 9. \\par"},
      {"a key of one character", "1234567x}\\leaderfill 3. \\par", "1234567x)\\leaderfill 9. \\par",
       "1234567x}\\leaderfill 3, 9. \\par"},
      {"bytes above 127", "1234567\xC3\xA4pfel}\\leaderfill 3. \\par",
       "1234567\xC3\xA4pfel}\\leaderfill 4. \\par", "1234567\xC3\xA4pfel}\\leaderfill 3, 4. \\par"},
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
  };
  for (const auto& c : cases) {
    std::string written = Pass(c.pending, c.new_line);
    // A merge must write nothing yet, since later lines may still add pages to the pending line.
    if (c.merged) {
      EXPECT_TRUE(SameBytes("", written)) << c.what;
      EXPECT_TRUE(SameBytes(*c.merged, state_.pending_line)) << c.what;
    } else {
      // Without a merge the pending line goes out unchanged with CR and LF, even when it is empty,
      // and the new line becomes pending just as it was read.
      EXPECT_TRUE(SameBytes(c.pending + "\r\n", written)) << c.what;
      EXPECT_TRUE(SameBytes(c.new_line, state_.pending_line)) << c.what;
    }
    EXPECT_EQ(state_.new_line, c.new_line) << c.what << ": the new line is never changed";
  }
}

TEST_F(MergeStepsTest, SetsTheValuesOfEachStep) {
  Pass("1234567apple}\\leaderfill 3, 9. \\par", "1234567apple}\\leaderfill 12. \\par");
  const MergeValues& values = state_.merge;
  // Columns count from 1: seven of prefix, "apple" in 8 to 12, "}" in 13, so the filler starts at
  // 14. The key length is 14 - 9 = 5.
  EXPECT_EQ(values.pending_filler, 14);
  EXPECT_EQ(values.new_filler, 14);
  EXPECT_EQ(values.pending_key_length, 5);
  EXPECT_EQ(values.new_key_length, 5);
  EXPECT_EQ(values.pending_key, "apple");
  EXPECT_EQ(values.new_key, "apple");
  // The last dot counts, not the first: "3" stands in column 26, the comma in 27, "9" in 29 and
  // the dot in 30.
  EXPECT_EQ(values.pending_page_end, 30);
  EXPECT_EQ(values.new_page_end, 28);
  // The filler has 11 characters, so the list starts at 14 + 11 = 25, and its length is 28 - 25 =
  // 3. The blank in front of 12 belongs to it, which is why the merge adds only a comma.
  EXPECT_EQ(values.page_list_start, 25);
  EXPECT_EQ(values.page_list_length, 3);
  EXPECT_EQ(values.page_list, " 12");
  EXPECT_EQ(state_.pending_line, "1234567apple}\\leaderfill 3, 9, 12. \\par");
}

TEST_F(MergeStepsTest, AFailedWriteStillMakesTheNewLinePending) {
  // The first write fails, so nothing of the apple line reaches the output.
  harness_.system.fail_write_at = 1;
  harness_.report = testing_support::ScriptedReport({true});
  std::string written =
      Pass("1234567apple}\\leaderfill 3. \\par", "1234567berry}\\leaderfill 4. \\par");
  EXPECT_EQ(written, "");
  EXPECT_EQ(harness_.report.asked(), (std::vector<testing_support::Report>{{75, 85}}));
  // After the Yes the apple line is lost, but the steps behind the write still run. Were the new
  // line not made pending, the berry entry would be lost as well.
  EXPECT_EQ(state_.pending_line, "1234567berry}\\leaderfill 4. \\par");
}

}  // namespace
}  // namespace merge
