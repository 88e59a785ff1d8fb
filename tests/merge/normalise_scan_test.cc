// Normalise scans a line for its control words sixteen bytes at a time: every line up to three
// scan blocks long, with a control word at every place, must give what MoveTail and CutA give one
// after the other.
#include <gtest/gtest.h>

#include <string>

#include "merge/normalise.h"
#include "platform/text.h"
#include "support/bytes.h"

namespace merge {
namespace {

using testing_support::Escaped;
using testing_support::SameBytes;

TEST(NormaliseScanTest, FindsTheControlWordsAtEveryPlaceOfEveryLength) {
  const std::string words[] = {"\\leaderfill", "\\A", "\\par"};
  // What stands at the end of the line: nothing, a closing "\par" with a tail, a whole entry end.
  const std::string ends[] = {"", "\\parQ", "\\leaderfill 3. \\parQ"};
  std::string into;
  for (size_t length = 0; length <= 48; ++length) {
    // Backslashes that begin no control word, so that every block holds some.
    std::string text(length, 'x');
    for (size_t i = 2; i < length; i += 5) text[i] = '\\';
    for (const std::string& end : ends) {
      if (end.size() > length) continue;
      const size_t room = length - end.size();
      for (const std::string& word : words) {
        for (size_t at = 0; at + word.size() <= room; ++at) {
          std::string line = text;
          line.replace(room, end.size(), end);
          line.replace(at, word.size(), word);
          std::string both = line;
          MoveTail(both);
          CutA(both);
          std::string once = line;
          const platform::Pos filler = Normalise(once);
          ASSERT_TRUE(SameBytes(both, once)) << Escaped(line);
          ASSERT_EQ(filler, platform::Find(both, "\\leaderfill")) << Escaped(line);
          ASSERT_EQ(NormaliseInto(line, into), filler) << Escaped(line);
          ASSERT_TRUE(SameBytes(both, into)) << Escaped(line);
        }
      }
    }
  }
}

}  // namespace
}  // namespace merge
