// Group headings: an empty line and a heading line ahead of the index line that opens a group.
#ifndef FINISH_GROUP_HEADINGS_H_
#define FINISH_GROUP_HEADINGS_H_

#include <string_view>

#include "finish/state.h"
#include "platform/context.h"

namespace finish {

struct Group {
  enum Kind { kSymbols, kNumbers, kLetter };
  Kind kind;
  char letter;  // for a letter, its capital
};

// The group of an index line, by the byte in its column 8: digits are numbers, A to Z and a to z
// letters, every other byte (and a line too short to have a column 8) a symbol.
Group GroupOf(std::string_view line);

// Steps 41 to 73 for the index line in the current line, which they leave unchanged.
void GroupHeadings(State& state, platform::Context& context);

}  // namespace finish

#endif  // FINISH_GROUP_HEADINGS_H_
