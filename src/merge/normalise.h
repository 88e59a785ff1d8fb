// Normalising an index line: the last character behind the closing "\par" moves to column 8
// (MoveTail), then the text from the first "\A" up to the first "\leaderfill" goes (CutA).
// Plain text work: no step of it reads, writes or shows anything.
#ifndef MERGE_NORMALISE_H_
#define MERGE_NORMALISE_H_

#include <string>
#include <string_view>

#include "platform/text.h"

namespace merge {

// Edits `line` in place. The closing "\par" is the first one from column 8 on that does not stand
// ahead of the first "\leaderfill"; a line without one, or with nothing behind it, stays as it is.
void MoveTail(std::string& line);

// Edits `line` in place; a line whose first "\leaderfill" does not stand behind its first "\A"
// stays as it is.
void CutA(std::string& line);

// MoveTail and then CutA, with one scan of the line for the control words. Gives the position of
// the first "\leaderfill" of the normalised line, 0 for none.
platform::Pos Normalise(std::string& line);

// Normalise of `raw`, written to `line`: the copy and the move in one. `raw` must not view `line`.
platform::Pos NormaliseInto(std::string_view raw, std::string& line);

}  // namespace merge

#endif  // MERGE_NORMALISE_H_
