// Plexmer: turns BASE.wk2 into BASE.wk3, gathering the page numbers of each entry on one line.
#ifndef MERGE_PLEXMER_H_
#define MERGE_PLEXMER_H_

#include "platform/context.h"

namespace merge {

// The whole run, from the banner to the last pending line; the argument string is the base name.
void Run(platform::Context& context);

}  // namespace merge

#endif  // MERGE_PLEXMER_H_
