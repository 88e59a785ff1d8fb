/*
 * Takes the input through heading, wrapping and writing one line at a time, with the state's
 * current line as the only buffer.
 */
#include "finish/line_loop.h"

#include "finish/group_headings.h"
#include "finish/wrap.h"
#include "platform/text.h"
#include "platform/work_file.h"

namespace finish {

void LineLoop(State& state, platform::Context& context) {
  platform::Runner& run = context.run;
  for (;;) {
    bool at_end = false;
    run.Step(31, context.files.AtEnd(platform::kInput, at_end));
    if (at_end) return;
    run.Step(32, context.files.ReadLine(platform::kInput, state.current_line));
    // Step 33: the filler test.
    if (platform::Find(state.current_line, platform::kLeaderfill) != 0)
      GroupHeadings(state, context);
    // Headings come first because wrapping cuts written pieces off the line, which can change its
    // column 8.
    Wrap(state, context);
    run.Step(91, context.files.WriteLine(platform::kOutput, state.current_line));
  }
}

}  // namespace finish
