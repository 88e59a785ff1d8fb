// The variables of a run: empty, false or 0 when it starts, alive until it ends.
#ifndef FINISH_STATE_H_
#define FINISH_STATE_H_

#include <string>

namespace finish {

struct State {
  bool symbols_due = false;  // the Symbols heading is still to come
  bool numbers_due = false;  // the Numbers heading is still to come
  // One more than the capital of the last letter heading; 0 before the first.
  int next_letter = 0;
  std::string current_line;  // the line of the current turn; its rest once pieces are written
};

}  // namespace finish

#endif  // FINISH_STATE_H_
