#include "finish/line_loop.h"

#include "finish/group_headings.h"
#include "finish/wrap.h"
#include "platform/text.h"

namespace finish {

void LineLoop(State& s) {
  for (;;) {
    bool at_end = false;
    s.run.Step(31, s.files.AtEnd(kInput, at_end));
    if (at_end) return;
    s.run.Step(32, s.files.ReadLine(kInput, s.current_line));
    bool index_line = platform::Find(s.current_line, "\\leaderfill") != 0;
    s.run.Step(33);
    if (index_line) GroupHeadings(s);
    Wrap(s);
    s.run.Step(91, s.files.WriteLine(kOutput, s.current_line));
  }
}

}  // namespace finish
