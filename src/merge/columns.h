// The columns of an index line that plexmer reads: a prefix, then the entry.
#ifndef MERGE_COLUMNS_H_
#define MERGE_COLUMNS_H_

namespace merge {

// Columns 1 to 7 are the prefix; the entry begins at column 8.
inline constexpr int kPrefixLength = 7;
inline constexpr int kEntryColumn = 8;

}  // namespace merge

#endif  // MERGE_COLUMNS_H_
