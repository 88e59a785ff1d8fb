// The Ostrand program: BASE.wk3 in, the finished index BASE.fyx out.
#ifndef FINISH_OSTRAND_H_
#define FINISH_OSTRAND_H_

#include "platform/context.h"

namespace finish {

// Steps 5 to 99: the whole run, from the banner to the closing empty line.
void Run(platform::Context& context);

}  // namespace finish

#endif  // FINISH_OSTRAND_H_
