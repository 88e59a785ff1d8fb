// Index lines that the merge tests build their work files from: the entry, then its page.
#ifndef TESTS_MERGE_INDEX_LINES_H_
#define TESTS_MERGE_INDEX_LINES_H_

namespace merge {

inline constexpr const char* kApple3 = "1234567apple}\\leaderfill 3. \\par";
inline constexpr const char* kApple9 = "1234567apple}\\leaderfill 9. \\par";
inline constexpr const char* kApple12 = "1234567apple}\\leaderfill 12. \\par";
inline constexpr const char* kBerry4 = "1234567berry}\\leaderfill 4. \\par";
inline constexpr const char* kCherry5 = "1234567cherry}\\leaderfill 5. \\par";

}  // namespace merge

#endif  // TESTS_MERGE_INDEX_LINES_H_
