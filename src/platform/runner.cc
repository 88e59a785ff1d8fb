#include "platform/runner.h"

namespace platform {

void Runner::Interrupt(int step, ErrorCode error) {
  // A stop ends the run as a No would, and before any report: a call it cut short failed only
  // because of it.
  if (StopSignal() != 0) throw RunEnds{};
  status_ = kExitErrorReported;
  screen_.Flush();
  bool go_on = report_.Ask(error, step);
  if (!go_on || StopSignal() != 0) throw RunEnds{};
}

}  // namespace platform
