#include "merge/entry.h"

#include "merge/literals.h"

namespace merge {

using platform::Pos;

namespace {

constexpr Pos kKeyOffset = kEntryColumn + 1;  // the key stops one column short of "\leaderfill"

}  // namespace

Entry EntryOf(std::string_view line, Pos filler) {
  return {filler, platform::Mid(line, kEntryColumn, filler - kKeyOffset), PageEnd(line, filler)};
}

// Searched from the end, so on a merged line, which ends in ". \par", it costs nothing however
// long the line has grown.
Pos PageEnd(std::string_view line, Pos filler) {
  if (filler == 0) return 0;
  size_t at = line.rfind(kPageEnd);
  if (at == std::string_view::npos || static_cast<Pos>(at) + 1 < filler) return 0;
  return static_cast<Pos>(at) + 1;
}

// Only index lines with a page end take part: a line without "\leaderfill" holds no entry, and one
// without a page end no bounded page list, so merging them would lose the entry or its pages. The
// head is the front of the pending line, so the join cuts the line there and appends: a merge
// costs the page list it adds, whatever the pending line has grown to.
Pos MergeInto(std::string& pending, const Entry& pending_entry, std::string_view next,
              const Entry& next_entry) {
  if (pending_entry.filler == 0 || next_entry.filler == 0) return 0;
  if (pending_entry.page_end == 0 || next_entry.page_end == 0) return 0;
  if (!SameText(pending_entry.key, next_entry.key)) return 0;
  const Pos list_start = next_entry.filler + static_cast<Pos>(kLeaderfill.size());
  pending.resize(static_cast<size_t>(pending_entry.page_end - 1));
  pending.append(kPageSeparator);
  // A new line that already ends in the closing gives its page list and closing in one piece.
  std::string_view rest = platform::Mid(next, next_entry.page_end);
  if (SameText(rest, kClosing)) {
    pending.append(platform::Mid(next, list_start));
  } else {
    pending.append(platform::Mid(next, list_start, next_entry.page_end - list_start));
    pending.append(kClosing);
  }
  return static_cast<Pos>(pending.size() - kClosing.size()) + 1;
}

}  // namespace merge
