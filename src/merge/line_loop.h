// The lines after the first index line, one pass each.
#ifndef MERGE_LINE_LOOP_H_
#define MERGE_LINE_LOOP_H_

#include "merge/state.h"
#include "platform/context.h"

namespace merge {

// Steps 55 to 89: reads, marks, normalises and merges each line until BASE.wk2 is at its end. A
// line of another entry finishes the pending line, which goes to BASE.wk3, and takes its place.
void LineLoop(State& state, platform::Context& context);

}  // namespace merge

#endif  // MERGE_LINE_LOOP_H_
