#include "merge/merge_steps.h"

#include "merge/literals.h"

namespace merge {

namespace {

using platform::Find;
using platform::Left;
using platform::Mid;
using platform::Pos;
using platform::Same;

constexpr Pos kKeyOffset = kEntryColumn + 1;  // the key stops one column short of "\leaderfill"

// The last "." at or after `filler`, the line's first "\leaderfill", or 0. The last, not the
// first: page numbers may hold a "." of their own. Searched from the end, so on a merged line,
// which ends in ". \par", it costs nothing however long the line has grown.
Pos PageEnd(std::string_view line, Pos filler) {
  if (filler == 0) return 0;
  size_t at = line.rfind(kPageEnd.front());
  if (at == std::string_view::npos || static_cast<Pos>(at) + 1 < filler) return 0;
  return static_cast<Pos>(at) + 1;
}

// Step 76. Only index lines with a page end take part: a line without "\leaderfill" holds no
// entry, and one without a page end no bounded page list, so merging them would lose the entry
// or its pages. Makes the page-end searches that steps 77 and 78 then keep.
bool SameEntry(const State& state, MergeValues& values) {
  if (values.pending_filler == 0 || values.new_filler == 0) return false;
  if (!Same(values.pending_key, values.new_key)) return false;
  values.pending_page_end = PageEnd(state.pending_line, values.pending_filler);
  values.new_page_end = PageEnd(state.new_line, values.new_filler);
  return values.pending_page_end != 0 && values.new_page_end != 0;
}

// Step 83. The head is the front of the pending line, so the join cuts the line there and
// appends: a merge costs the page list it adds, whatever the pending line has grown to.
void JoinMerged(std::string& pending_line, std::string_view head, std::string_view page_list) {
  pending_line.resize(head.size());
  pending_line.append(kPageSeparator).append(page_list).append(kClosing);
}

// Steps 77 to 83.
void Merge(State& state, platform::Runner& run) {
  MergeValues& values = state.merge;
  run.Step(77);  // the page end of the pending line, as step 76 found it
  run.Step(78);  // the page end of the new line, as step 76 found it
  values.page_list_start = values.new_filler + static_cast<Pos>(kLeaderfill.size());
  run.Step(79);
  values.page_list_length = values.new_page_end - values.page_list_start;
  run.Step(80);
  values.head = Left(state.pending_line, values.pending_page_end - 1);
  run.Step(81);
  values.page_list = Mid(state.new_line, values.page_list_start, values.page_list_length);
  run.Step(82);
  JoinMerged(state.pending_line, values.head, values.page_list);
  run.Step(83);
}

// Steps 85 and 86.
void FinishPending(State& state, platform::Context& context) {
  context.run.Step(85, context.files.WriteLine(2, state.pending_line));
  state.pending_line = state.new_line;
  state.merge.pending_filler = state.merge.new_filler;
  state.merge.pending_key = state.merge.new_key;
  context.run.Step(86);
}

}  // namespace

void MergeSteps(State& state, platform::Context& context) {
  MergeValues& values = state.merge;
  platform::Runner& run = context.run;
  // The pending line's filler position and entry key are found once for each pending line: a
  // merge keeps the line up to its page end, which lies behind its "\leaderfill", and step 86
  // brings along the new line's own.
  const bool pending_known = values.pending_known;
  if (!pending_known) values.pending_filler = Find(state.pending_line, kLeaderfill);
  run.Step(70);
  values.new_filler = Find(state.new_line, kLeaderfill);
  run.Step(71);
  values.pending_key_length = values.pending_filler - kKeyOffset;
  run.Step(72);
  values.new_key_length = values.new_filler - kKeyOffset;
  run.Step(73);
  if (!pending_known)
    values.pending_key = Mid(state.pending_line, kEntryColumn, values.pending_key_length);
  values.pending_known = true;
  run.Step(74);
  values.new_key = Mid(state.new_line, kEntryColumn, values.new_key_length);
  run.Step(75);
  bool same_entry = SameEntry(state, values);
  run.Step(76);
  if (same_entry) {
    Merge(state, run);
  } else {
    FinishPending(state, context);
  }
}

}  // namespace merge
