#include "merge/plexmer.h"

namespace merge {

void Run(platform::Context& context) { (void)context; }

}  // namespace merge
