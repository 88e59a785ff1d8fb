// The variables of a run: empty or 0 when it starts, alive until it ends.
#ifndef MERGE_STATE_H_
#define MERGE_STATE_H_

#include <string>
#include <string_view>

#include "platform/text.h"

namespace merge {

// The values of the merge steps. The head views the front of the pending line, which step 83
// then rebuilds in place; the page list views the new line.
struct MergeValues {
  bool pending_known = false;  // whether the filler and key below are the pending line's own
  platform::Pos pending_filler = 0;
  platform::Pos new_filler = 0;
  platform::Pos pending_key_length = 0;
  platform::Pos new_key_length = 0;
  std::string pending_key;
  std::string_view new_key;  // valid until the next line is read
  platform::Pos pending_page_end = 0;
  platform::Pos new_page_end = 0;
  platform::Pos page_list_start = 0;
  platform::Pos page_list_length = 0;
  std::string_view head;
  std::string_view page_list;
};

struct State {
  std::string input_name;
  std::string output_name;
  std::string pending_line;   // held back while lines of its entry merge into it
  std::string previous_line;  // the line read just before the new line, normalised
  std::string new_line;       // the line of the current pass
  MergeValues merge;
};

}  // namespace merge

#endif  // MERGE_STATE_H_
