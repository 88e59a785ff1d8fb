// The lines ahead of the first index line, and the first index line itself.
#ifndef MERGE_LEADING_LINES_H_
#define MERGE_LEADING_LINES_H_

#include "merge/state.h"
#include "platform/context.h"

namespace merge {

// Steps 29 to 35: copies each line to BASE.wk3 until one holds "\leaderfill"; that line is
// left in the pending line. Ends only there or by the error report.
void CopyLeadingLines(State& state, platform::Context& context);

// Steps 43 to 51, text work only: normalises the first index line, which becomes the previous
// line too.
void TakeFirstIndexLine(State& state);

}  // namespace merge

#endif  // MERGE_LEADING_LINES_H_
