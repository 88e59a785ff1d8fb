// What both programs know of every work file: the mark of an index line, and the numbers a run
// opens its two work files as.
#ifndef PLATFORM_WORK_FILE_H_
#define PLATFORM_WORK_FILE_H_

#include <string_view>

namespace platform {

// A line that holds this control word is an index line.
inline constexpr std::string_view kLeaderfill = "\\leaderfill";

inline constexpr int kInput = 1;   // the work file a run reads
inline constexpr int kOutput = 2;  // the work file a run writes

}  // namespace platform

#endif  // PLATFORM_WORK_FILE_H_
