// The error report: shows an error raised by a step and asks whether the run goes on.
#ifndef PLATFORM_ERROR_REPORT_H_
#define PLATFORM_ERROR_REPORT_H_

#include "platform/error_code.h"

namespace platform {

class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  // Shows `code` as raised by step `step`; true for Yes (go on), false for No.
  virtual bool Ask(ErrorCode code, int step) = 0;
};

// The report on a pair of descriptors: the text on `out`, the answer one line from `in`. "y" or
// "yes" (any case) is Yes, "n" or "no" is No, anything else asks again; the end of the input, a
// failed read or a stop request is No.
class ConsoleErrorReport : public ErrorReport {
 public:
  ConsoleErrorReport(int in, int out, bool fresh_line_first = false)
      : in_(in), out_(out), fresh_line_first_(fresh_line_first) {}
  bool Ask(ErrorCode code, int step) override;
  // Whether the next report begins with a line end, so it stands on a row of its own.
  void set_fresh_line_first(bool value) { fresh_line_first_ = value; }

 private:
  enum class Answer { kYes, kNo, kOther };
  Answer ReadAnswer();

  int in_;
  int out_;
  bool fresh_line_first_;
};

}  // namespace platform

#endif  // PLATFORM_ERROR_REPORT_H_
