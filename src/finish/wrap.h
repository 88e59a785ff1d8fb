// Line wrapping: lines longer than 79 characters are broken at a blank.
#ifndef FINISH_WRAP_H_
#define FINISH_WRAP_H_

#include <string_view>

#include "finish/state.h"
#include "platform/context.h"
#include "platform/text.h"

namespace finish {

// The column `line` breaks at: 0 when it is no longer than 79 characters; else its last blank in
// columns 4 to 78, else its first blank after column 78, else 0 for none. A line with no break
// blank in reach breaks at the next one rather than split a word.
platform::Pos BreakColumn(std::string_view line);

// Steps 80 to 86: writes the pieces of the current line and leaves its rest in it. The rest is two
// blanks followed by the line from the break blank on.
void Wrap(State& state, platform::Context& context);

}  // namespace finish

#endif  // FINISH_WRAP_H_
