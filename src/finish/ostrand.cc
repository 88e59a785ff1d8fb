#include "finish/ostrand.h"

namespace finish {

void Run(platform::Context& context) { (void)context; }

}  // namespace finish
