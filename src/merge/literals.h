// The control words and marks that Plexmer looks for and writes, its columns and its files.
#ifndef MERGE_LITERALS_H_
#define MERGE_LITERALS_H_

#include <string_view>

namespace merge {

inline constexpr std::string_view kLeaderfill = "\\leaderfill";
inline constexpr std::string_view kPar = "\\par";
inline constexpr std::string_view kCutMark = "\\A";
inline constexpr char kPageEnd = '.';
inline constexpr std::string_view kPageSeparator = ",";
inline constexpr std::string_view kClosing = ". \\par";

// Columns 1 to 7 are the prefix; the entry begins at column 8.
inline constexpr int kPrefixLength = 7;
inline constexpr int kEntryColumn = 8;

inline constexpr int kInput = 1;   // BASE.wk2
inline constexpr int kOutput = 2;  // BASE.wk3

}  // namespace merge

#endif  // MERGE_LITERALS_H_
