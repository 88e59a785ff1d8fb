// The step runner: ends each numbered step, shows the error report for an error the step raised,
// and ends the run on No or on a stop request. Step bodies catch nothing.
#ifndef PLATFORM_RUNNER_H_
#define PLATFORM_RUNNER_H_

#include "platform/error_code.h"
#include "platform/error_report.h"
#include "platform/exit_status.h"
#include "platform/screen.h"
#include "platform/signals.h"

namespace platform {

// Thrown to end the run the normal way: the files closed, nothing more written.
struct RunEnds {};

class Runner {
 public:
  Runner(ErrorReport& report, Screen& screen) : report_(report), screen_(screen) {}

  // Ends step `step`, which raised `error` (kNone when it raised none). Throws RunEnds on a No
  // and when a stop was requested; returns when the run goes on with the next step.
  void Step(int step, ErrorCode error = ErrorCode::kNone) {
    if (error != ErrorCode::kNone || StopSignal() != 0) [[unlikely]] {
      ReportOrEnd(step, error);
    }
  }
  // Marks the run as ended by a refused argument.
  void RefuseArgument() { status_ = kExitArgumentRefused; }

  // The status of a run that was not stopped by a signal.
  ExitStatus status() const { return status_; }

 private:
  // The rare end of a step: the report for an error, and the end of the run on No or a stop.
  void ReportOrEnd(int step, ErrorCode error);

  ErrorReport& report_;
  Screen& screen_;
  ExitStatus status_ = kExitSuccess;
};

}  // namespace platform

#endif  // PLATFORM_RUNNER_H_
