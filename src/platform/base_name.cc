/*
 * Tests the argument string for emptiness first and then for a "*" at any position. Either refusal
 * prints its message, marks the run as refused and only then passes its own step, so a stop at
 * that step finds both done.
 */
#include "platform/base_name.h"

#include <string>

#include "platform/text.h"

namespace platform {

bool BaseNameAccepted(Context& context, std::string_view pattern, RefusalSteps steps) {
  if (context.arguments.empty()) {
    std::string message = "I need the name of a ";
    message.append(pattern).append(" file, without extension");
    context.screen.Print(message, true);
    context.run.RefuseArgument();
    context.run.Step(steps.empty);
    return false;
  }
  if (Find(context.arguments, "*") != 0) {
    context.screen.Print("I can't do more than one thing at once!", true);
    context.run.RefuseArgument();
    context.run.Step(steps.wildcard);
    return false;
  }
  return true;
}

}  // namespace platform
