// Ostrand: turns BASE.wk3 into BASE.fyx, the finished index.
#ifndef FINISH_OSTRAND_H_
#define FINISH_OSTRAND_H_

#include "platform/context.h"
#include "platform/opening.h"
#include "platform/work_file.h"

namespace finish {

// Steps 5 to 25: the banner at 5 and 6, the refusals at 12 and 16, the opens at 24 and 25.
inline constexpr platform::Opening kOpening = {
    .banner = "Ostrand: ",
    .pattern = "*.WK3",
    .colours_step = 5,
    .banner_step = 6,
    .refusal = {.empty = 12, .wildcard = 16},
    .input = {.extension = ".wk3", .number = platform::kInput, .step = 24},
    .output = {.extension = ".fyx", .number = platform::kOutput, .step = 25},
};

// The whole run, from the banner to the closing empty line; the argument string is the base name.
void Run(platform::Context& context);

}  // namespace finish

#endif  // FINISH_OSTRAND_H_
