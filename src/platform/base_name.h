// The refusal of a base name that names no single work file, the same in both programs.
#ifndef PLATFORM_BASE_NAME_H_
#define PLATFORM_BASE_NAME_H_

#include <string_view>

#include "platform/context.h"

namespace platform {

// The steps that follow each refusal's message; a report never names them, a stop may end there.
struct RefusalSteps {
  int empty;
  int wildcard;
};

// False when the argument string is empty or holds a "*": the message then stands on the screen
// with a line end, and the run is marked as refused. `pattern` names the file the program reads,
// such as "*.WK2".
bool BaseNameAccepted(Context& context, std::string_view pattern, RefusalSteps steps);

}  // namespace platform

#endif  // PLATFORM_BASE_NAME_H_
