#include "platform/runner.h"

#include <new>

#include "platform/context.h"
#include "platform/text_file.h"

namespace platform {

void Runner::ReportOrEnd(int step, ErrorCode error) {
  // A stop ends the run as a No would, and before any report: a call it cut short failed only
  // because of it.
  if (StopSignal() != 0) throw RunEnds{};
  status_ = kExitErrorReported;
  screen_.Flush();
  bool go_on = report_.Ask(error, step);
  if (!go_on || StopSignal() != 0) throw RunEnds{};
}

ExitStatus RunWith(Program program, const std::string& arguments, Screen& screen,
                   ErrorReport& report, FileSystem& system) {
  Runner run(report, screen);
  ExitStatus status;
  try {
    TextFiles files(system);
    Context context{arguments, screen, files, run};
    try {
      program(context);
    } catch (const RunEnds&) {
    }
    status = run.status();
  } catch (const std::bad_alloc&) {
    screen.Flush();
    ShowCriticalError();
    status = kExitErrorReported;
  }
  screen.Finish();
  return status;
}

}  // namespace platform
