// The error report: shows an error raised by a step and asks whether the run goes on.
#ifndef PLATFORM_ERROR_REPORT_H_
#define PLATFORM_ERROR_REPORT_H_

#include <string>

#include "platform/error_code.h"
#include "platform/screen.h"

namespace platform {

// Shows "Critical Error" on standard error without taking memory: the one report when memory ran
// out.
void ShowCriticalError();

class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  // Shows `code` as raised by step `step`; true for Yes (go on), false for No.
  virtual bool Ask(ErrorCode code, int step) = 0;
};

// The report on a pair of descriptors: the text on `out`, the answer one line from `in`. "y" or
// "yes" (any case) is Yes, "n" or "no" is No, anything else asks again, a line of over 4 KiB
// included; the end of the input, a failed read or a stop request is No. With `shared_screen`,
// the screen that `out` shares a terminal with, the report starts on a row of its own.
class ConsoleErrorReport : public ErrorReport {
 public:
  static constexpr size_t kLongestAnswer = 4096;

  ConsoleErrorReport(int in, int out, const Screen* shared_screen = nullptr);
  bool Ask(ErrorCode code, int step) override;

 private:
  enum class Answer { kYes, kNo, kOther };
  Answer ReadAnswer();
  // Reads the rest of the answer line into `line`, up to kLongestAnswer bytes; false at the end
  // of the input, on a failed read or on a stop, with nothing of the line read.
  bool ReadLine(std::string& line);

  int in_;
  int out_;
  const Screen* shared_screen_;
  // Whether the input can be read in blocks: it can be set back to just behind the line end, so
  // no byte of a later answer is taken. A pipe or terminal is read a byte at a time.
  bool seekable_;
};

}  // namespace platform

#endif  // PLATFORM_ERROR_REPORT_H_
