#include "platform/runner.h"

namespace platform {

void Runner::Interrupt(int step, ErrorCode error) {
  if (error != ErrorCode::kNone) {
    status_ = kExitErrorReported;
    screen_.Flush();
    bool go_on = report_.Ask(error, step);
    if (!go_on) throw RunEnds{};
  }
  if (StopSignal() != 0) throw RunEnds{};
}

}  // namespace platform
