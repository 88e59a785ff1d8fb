// The control words and heading lines that Ostrand looks for and writes, its columns and its
// files.
#ifndef FINISH_LITERALS_H_
#define FINISH_LITERALS_H_

#include <string_view>

#include "platform/text.h"

namespace finish {

inline constexpr int kInput = 1;   // BASE.wk3
inline constexpr int kOutput = 2;  // BASE.fyx

inline constexpr std::string_view kLeaderfill = "\\leaderfill";

inline constexpr std::string_view kSymbolsLine = "\\smallskip\\centerline{\\bf Symbols}\\nobreak";
inline constexpr std::string_view kNumbersLine = "\\smallskip\\centerline{\\bf Numbers}\\nobreak";
inline constexpr std::string_view kLetterLineStart = "\\smallskip\\centerline{\\bf ";
inline constexpr std::string_view kLetterLineEnd = "}\\nobreak";

// The column whose character files an index line under its group.
inline constexpr platform::Pos kGroupColumn = 8;
// A small letter is its capital plus this.
inline constexpr int kCaseDistance = 'a' - 'A';

// Lines longer than this are broken; the break blank lies in columns 4 to 78, since columns 1 to
// 3 of a continuation are its indent.
inline constexpr platform::Pos kLongest = 79;
inline constexpr platform::Pos kFirstBreak = 4;
inline constexpr platform::Pos kLastScanned = 78;
inline constexpr std::string_view kIndent = "  ";  // ahead of the repeated break blank

}  // namespace finish

#endif  // FINISH_LITERALS_H_
