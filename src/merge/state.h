// The variables of a run: empty or 0 when it starts, alive until it ends.
#ifndef MERGE_STATE_H_
#define MERGE_STATE_H_

#include <string>

#include "merge/entry.h"
#include "platform/text.h"

namespace merge {

struct State {
  std::string pending_line;  // held back while lines of its entry merge into it
  // The pending line's filler, key and page end, found once for each pending line: a merge keeps
  // the line up to its page end, which lies behind its "\leaderfill", and gives the new page end;
  // a new pending line brings its own. The key is a copy, as a merge rebuilds the line.
  platform::Pos pending_filler = 0;
  std::string pending_key;
  platform::Pos pending_page_end = 0;
  std::string previous_line;  // the line read just before the new line, normalised
  std::string new_line;       // the line of the current pass

  // `line` becomes the pending line, with `entry`, its entry as EntryOf gives it. `line` may be
  // the pending line itself.
  void MakePending(const std::string& line, const Entry& entry) {
    if (&line != &pending_line) pending_line = line;
    pending_filler = entry.filler;
    pending_key = entry.key;
    pending_page_end = entry.page_end;
  }

  // The pending line's entry; its key views pending_key.
  Entry PendingEntry() const { return {pending_filler, pending_key, pending_page_end}; }
};

}  // namespace merge

#endif  // MERGE_STATE_H_
