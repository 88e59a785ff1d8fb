// Group headings: an empty line and a heading line ahead of the index line that opens a group.
#ifndef FINISH_GROUP_HEADINGS_H_
#define FINISH_GROUP_HEADINGS_H_

#include "finish/state.h"

namespace finish {

// Steps 41 to 73 for the index line in the current line, which they leave unchanged.
void GroupHeadings(State& s);

}  // namespace finish

#endif  // FINISH_GROUP_HEADINGS_H_
