// Plexmer: turns BASE.wk2 into BASE.wk3, gathering the page numbers of each entry on one line.
#ifndef MERGE_PLEXMER_H_
#define MERGE_PLEXMER_H_

#include "platform/context.h"
#include "platform/opening.h"
#include "platform/work_file.h"

namespace merge {

// Steps 9 to 28: the banner at 9 and 10, the refusals at 15 and 19, the opens at 27 and 28.
inline constexpr platform::Opening kOpening = {
    .banner = "Plexmer: ",
    .pattern = "*.WK2",
    .colours_step = 9,
    .banner_step = 10,
    .refusal = {.empty = 15, .wildcard = 19},
    .input = {.extension = ".wk2", .number = platform::kInput, .step = 27},
    .output = {.extension = ".wk3", .number = platform::kOutput, .step = 28},
};

// The whole run, from the banner to the last pending line; the argument string is the base name.
void Run(platform::Context& context);

}  // namespace merge

#endif  // MERGE_PLEXMER_H_
