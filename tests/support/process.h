// Runs a built program as a process of its own, not through a shell, and a scratch folder.
#ifndef TESTS_SUPPORT_PROCESS_H_
#define TESTS_SUPPORT_PROCESS_H_

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int exit_code = -1;      // the status the process exited with; -1 when a signal killed it
  int signal = 0;          // the signal that killed it, 0 when it exited
  std::string out;         // standard output
  std::string err;         // standard error
  bool timed_out = false;  // killed (SIGKILL) when its patience ran out
};

struct ResourceLimit {
  int resource;  // RLIMIT_FSIZE, RLIMIT_AS, ...
  rlim_t value;  // both the soft and the hard limit
};

struct ProcessOptions {
  std::string input;                 // standard input; closed after it is written
  bool no_input = false;             // standard input closed from the start
  std::string folder;                // working folder; empty for the test's own
  bool without_root = false;         // run with root's privilege dropped (see without_root.h)
  std::string input_file;            // standard input read from this file, such as /dev/zero
  bool no_output = false;            // standard output closed from the start
  bool no_error = false;             // standard error closed from the start
  bool error_to_output = false;      // standard error on the pipe of standard output (2>&1)
  bool on_terminal = false;          // standard output and error on one new pty; its bytes in `out`
  std::string output_file;           // standard output written to this file from its start (>)
  std::string error_file;            // standard error written to this file from its start (2>)
  bool input_write_end = false;      // standard input the write end of a pipe (0>&1 on a pipe)
  bool stalled_output = false;       // standard output a full pipe that no one reads
  bool stalled_error = false;        // standard error a full pipe that no one reads
  std::vector<int> ignored_signals;  // set to SIG_IGN before the program starts, as nohup does
  std::vector<int> blocked_signals;  // blocked in the mask the program starts with
  bool without_proc = false;  // /proc hidden under an empty tmpfs in a mount namespace of its own
  std::vector<ResourceLimit> limits;      // set in the child before it runs the program
  std::chrono::milliseconds patience{0};  // how long the run may take; 0 for no limit
};

// The exit status of a child that could not hide /proc (see `without_proc`).
inline constexpr int kNoMountNamespace = 201;

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// The error report as a run shows it on standard error, up to its question.
std::string ReportText(int error, int step, const std::string& message);

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string File(const std::string& name) const;
  // Lets every user in, for runs that have given up root's privilege.
  void OpenToAll() const;
  // A copy of `program` in this folder that every user may run, wherever the build lies.
  std::string CopyOfProgram(const std::string& program) const;

 private:
  std::string path_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROCESS_H_
