// The line loop: one turn for each line of BASE.wk3.
#ifndef FINISH_LINE_LOOP_H_
#define FINISH_LINE_LOOP_H_

#include "finish/state.h"
#include "platform/context.h"

namespace finish {

// Steps 31 to 91: reads, heads, wraps and writes every line until file 1 is at its end.
void LineLoop(State& state, platform::Context& context);

}  // namespace finish

#endif  // FINISH_LINE_LOOP_H_
