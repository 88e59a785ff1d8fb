// Line wrapping: lines longer than 79 characters are broken at a blank.
#ifndef FINISH_WRAP_H_
#define FINISH_WRAP_H_

#include <string_view>

#include "finish/state.h"
#include "platform/text.h"

namespace finish {

// The column a wrap pass breaks `line` at: its last blank in columns 4 to 78, else its first
// blank after column 78, else 0 for no break.
platform::Pos BreakColumn(std::string_view line);

// Steps 80 to 86: writes the pieces of the current line and leaves its rest in it.
void Wrap(State& s);

}  // namespace finish

#endif  // FINISH_WRAP_H_
