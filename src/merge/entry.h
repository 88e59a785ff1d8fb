// The merge decision: which two index lines hold one entry, and the line they make together.
// Plain text work: no step of it reads, writes or shows anything.
#ifndef MERGE_ENTRY_H_
#define MERGE_ENTRY_H_

#include <string>
#include <string_view>

#include "merge/columns.h"
#include "platform/text.h"
#include "platform/work_file.h"

namespace merge {

// A page list ends in this; a merged line ends in the closing, and its page numbers stand apart.
inline constexpr char kPageEnd = '.';
inline constexpr std::string_view kClosing = ". \\par";
inline constexpr std::string_view kPageSeparator = ",";

// An index line as the merge reads it.
struct Entry {
  platform::Pos filler = 0;    // the line's first "\leaderfill"; 0: the line holds no entry
  std::string_view key;        // columns 8 up to two columns ahead of the filler
  platform::Pos page_end = 0;  // where its page list ends (PageEnd); 0 for none
};

// The last "." at or behind `filler`, or 0. The last, not the first: page numbers may hold a "."
// of their own. Searched from the end, so on a merged line, which ends in ". \par", it costs
// nothing however long the line has grown; a line that ends so needs no search at all.
inline platform::Pos PageEnd(std::string_view line, platform::Pos filler) {
  if (filler == 0) return 0;
  size_t at;
  if (line.ends_with(kClosing)) {
    at = line.size() - kClosing.size();
  } else {
    at = line.rfind(kPageEnd);
    if (at == std::string_view::npos) return 0;
  }
  return static_cast<platform::Pos>(at) + 1 < filler ? 0 : static_cast<platform::Pos>(at) + 1;
}

// The entry of `line`, whose first "\leaderfill" stands at `filler` (0 for none). The key views
// the line.
inline Entry EntryOf(std::string_view line, platform::Pos filler) {
  constexpr platform::Pos kKeyOffset = kEntryColumn + 1;  // one column short of "\leaderfill"
  return {filler, platform::Mid(line, kEntryColumn, filler - kKeyOffset), PageEnd(line, filler)};
}

// Steps 70 to 83: when `next` holds the entry of `pending` (both index lines with the same key and
// each with a page end), the page list of `next` joins `pending`, which ends in ". \par" then; the
// result is the page end of the joined line. Otherwise both stay as they are and the result is 0.
// Each entry is its line's own, as EntryOf gives it.
//
// Only index lines with a page end take part: a line without "\leaderfill" holds no entry, and one
// without a page end no bounded page list, so merging them would lose the entry or its pages. The
// head is the front of the pending line, so the join cuts the line there and appends: a merge
// costs the page list it adds, whatever the pending line has grown to. Inline, like the rest of
// the merge decision: it runs for every line of an entry.
inline platform::Pos MergeInto(std::string& pending, const Entry& pending_entry,
                               std::string_view next, const Entry& next_entry) {
  if (pending_entry.filler == 0 || next_entry.filler == 0) return 0;
  if (pending_entry.page_end == 0 || next_entry.page_end == 0) return 0;
  if (!platform::SameFromEnd(pending_entry.key, next_entry.key)) return 0;
  const platform::Pos list_start =
      next_entry.filler + static_cast<platform::Pos>(platform::kLeaderfill.size());
  pending.resize(static_cast<size_t>(pending_entry.page_end - 1));
  pending.append(kPageSeparator);
  // A new line that already ends in the closing gives its page list and closing in one piece.
  std::string_view rest = platform::Mid(next, next_entry.page_end);
  if (rest == kClosing) {
    pending.append(platform::Mid(next, list_start));
  } else {
    pending.append(platform::Mid(next, list_start, next_entry.page_end - list_start));
    pending.append(kClosing);
  }
  return static_cast<platform::Pos>(pending.size() - kClosing.size()) + 1;
}

}  // namespace merge

#endif  // MERGE_ENTRY_H_
