#ifndef FINISH_OSTRAND_H_
#define FINISH_OSTRAND_H_

#include "platform/context.h"

namespace finish {

void Run(platform::Context& context);

}  // namespace finish

#endif  // FINISH_OSTRAND_H_
