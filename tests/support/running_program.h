// A built program driven while it runs: wait for a text on standard error, answer, signal it,
// look at it under /proc, then wait for its end.
#ifndef TESTS_SUPPORT_RUNNING_PROGRAM_H_
#define TESTS_SUPPORT_RUNNING_PROGRAM_H_

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.h"

namespace testing_support {

// Long enough for a loaded machine; a hang is a failure after it, not a stuck suite.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(10);

class RunningProgram {
 public:
  // Standard input is a pipe that stays open, `options.input` written to it first, until
  // CloseInput(); `options.patience` is not used (Wait takes its own).
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const ProcessOptions& options = {});
  // Kills (SIGKILL) and reaps a program that is still running.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  const std::string& out() const { return result_.out; }
  const std::string& err() const { return result_.err; }

  // Reads the program's output until standard error holds `text` behind the texts earlier calls
  // found; false when the program ended or the patience ran out first.
  bool WaitForError(std::string_view text, std::chrono::milliseconds patience = kPatience);
  // Reads the program's output until `done` holds; false when the patience ran out first.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience);
  // Waits until the program sleeps inside a system call (a blocked open, read, write or wait) at
  // several looks in a row while `ready` holds, so a passing sleep on its way does not count;
  // false when it ended or the patience ran out first.
  bool WaitUntilBlocked(const std::function<bool()>& ready = nullptr,
                        std::chrono::milliseconds patience = kPatience);
  // Queues bytes for standard input; they are written while the test waits.
  void Send(std::string_view bytes);
  // Closes standard input once the queued bytes are written.
  void CloseInput();
  // Waits for the end, reading its output; kills the program when the patience runs out.
  ProcessResult Wait(std::chrono::milliseconds patience = kPatience);
  // True once the program has ended (it is then reaped).
  bool Ended();

 private:
  // Moves bytes to and from the program for up to `wait`; returns early once something moved.
  void Pump(std::chrono::milliseconds wait);

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string pending_input_;
  bool close_input_ = false;
  size_t error_seen_ = 0;
  bool reaped_ = false;
  int status_ = 0;
  ProcessResult result_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_RUNNING_PROGRAM_H_
