// Ostrand: turns BASE.wk3 into BASE.fyx, the finished index.
#ifndef FINISH_OSTRAND_H_
#define FINISH_OSTRAND_H_

#include "platform/context.h"

namespace finish {

// The whole run, from the banner to the closing empty line; the argument string is the base name.
void Run(platform::Context& context);

}  // namespace finish

#endif  // FINISH_OSTRAND_H_
