// The merge steps: a new line of the pending line's entry joins its page list to it; any other
// new line finishes the pending line and takes its place.
#ifndef MERGE_MERGE_STEPS_H_
#define MERGE_MERGE_STEPS_H_

#include "merge/state.h"
#include "platform/context.h"

namespace merge {

// Steps 70 to 86, on the pending line and the new line of `state`.
void MergeSteps(State& state, platform::Context& context);

}  // namespace merge

#endif  // MERGE_MERGE_STEPS_H_
