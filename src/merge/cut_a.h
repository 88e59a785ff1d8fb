// The second half of normalising a line: the text from the first "\A" up to the first
// "\leaderfill" goes.
#ifndef MERGE_CUT_A_H_
#define MERGE_CUT_A_H_

#include <string>

#include "platform/runner.h"

namespace merge {

// Steps 120 to 126: edits `line` in place; a line whose first "\leaderfill" does not stand
// behind its first "\A" stays as it is.
void CutA(std::string& line, platform::Runner& run);

}  // namespace merge

#endif  // MERGE_CUT_A_H_
