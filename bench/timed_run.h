// Runs a program as a whole process and measures it as a user of it would see it.
#ifndef BENCH_TIMED_RUN_H_
#define BENCH_TIMED_RUN_H_

#include <string>
#include <vector>

namespace bench {

struct Timed {
  double seconds = 0;    // wall time from the start of the process to its end
  long peak_kib = 0;     // peak resident memory of the process
  int exit_status = -1;  // its exit status; -1 when a signal ended it
};

// Runs `command` (the program first) through bench_launch, with standard input and output on
// /dev/null and standard error into `error_file`.
Timed RunTimed(const std::vector<std::string>& command, const std::string& error_file);

// Runs `command` once, untimed, with its standard output into `screen_file`: what its screen
// showed. False when it could not be started or did not exit with status 0.
bool RunShowingScreen(const std::vector<std::string>& command, const std::string& screen_file,
                      const std::string& error_file);

}  // namespace bench

#endif  // BENCH_TIMED_RUN_H_
