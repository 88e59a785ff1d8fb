/*
 * Starts programs directly, without a shell, and waits for each to end. Timed runs go through the
 * launcher, which leaves its figures in a report file beside the error file; that file is then
 * read back into a Timed. The untimed run starts the program itself and keeps its standard output.
 */
#include "bench/timed_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace bench {

Timed RunTimed(const std::vector<std::string>& command, const std::string& error_file) {
  std::string report = error_file + ".measured";
  std::vector<std::string> words = {LAUNCH_PATH, report};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> argv;
  // These pointers go into the strings of `words`, so `words` must be complete by now and stay
  // unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0666);
  Timed timed;
  // An old report is removed first; otherwise a launcher that fails to write one would pass off
  // the figures of the run before. Without a report the status stays -1.
  std::remove(report.c_str());
  pid_t pid;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return timed;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (std::FILE* measured = std::fopen(report.c_str(), "r")) {
    if (std::fscanf(measured, "%lf %ld %d", &timed.seconds, &timed.peak_kib, &timed.exit_status) !=
        3) {
      timed.exit_status = -1;
    }
    std::fclose(measured);
  }
  return timed;
}

bool RunShowingScreen(const std::vector<std::string>& command, const std::string& screen_file,
                      const std::string& error_file) {
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, screen_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0666);
  posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0666);
  pid_t pid;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An end by signal counts as failure too, as does any status but 0.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
