#ifndef MERGE_PLEXMER_H_
#define MERGE_PLEXMER_H_

#include "platform/context.h"

namespace merge {

void Run(platform::Context& context);

}  // namespace merge

#endif  // MERGE_PLEXMER_H_
