// Line wrapping: lines longer than 79 characters are broken at a blank.
#ifndef FINISH_WRAP_H_
#define FINISH_WRAP_H_

#include "finish/state.h"

namespace finish {

// Steps 80 to 86: writes the pieces of the current line and leaves its rest in it.
void Wrap(State& s);

}  // namespace finish

#endif  // FINISH_WRAP_H_
