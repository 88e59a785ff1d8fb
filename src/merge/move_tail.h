// The first half of normalising a line: the last character behind the closing "\par" moves to
// column 8.
#ifndef MERGE_MOVE_TAIL_H_
#define MERGE_MOVE_TAIL_H_

#include <string>

#include "platform/runner.h"

namespace merge {

// Steps 103 to 112: edits `line` in place; a line without a closing "\par" stays as it is.
void MoveTail(std::string& line, platform::Runner& run);

}  // namespace merge

#endif  // MERGE_MOVE_TAIL_H_
