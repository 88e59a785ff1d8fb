#include "support/child.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

#include "support/without_root.h"

namespace testing_support {

namespace {

// A pty pair: the master for the parent, the slave for the child's screen.
void OpenTerminal(int& master, int& slave) {
  master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    throw std::runtime_error("no pty");
  }
  slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0) throw std::runtime_error("no pty slave");
}

// Puts on `fd` the write end of a pipe that is full and that no one reads: the program holds the
// read end itself and never reads it, so its next write there blocks.
bool StallOn(int fd) {
  int ends[2];
  if (pipe(ends) != 0 || fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) return false;
  static const char kFill[4096] = {};
  while (write(ends[1], kFill, sizeof kFill) > 0) {
  }
  while (write(ends[1], kFill, 1) > 0) {
  }
  return fcntl(ends[1], F_SETFL, 0) == 0 && dup2(ends[1], fd) == fd;
}

bool OpenOn(const std::string& name, int flags, int fd) {
  int opened = open(name.c_str(), flags, 0666);
  return opened >= 0 && dup2(opened, fd) == fd;
}

// Standard output or error (`fd`): closed, a file (not cut: a test that wants ">" empties it),
// a stalled pipe, or the parent's pipe end `pipe_end`.
bool SetUpOutput(int fd, bool closed, const std::string& file, bool stalled, int pipe_end) {
  if (closed) {
    close(fd);
    return true;
  }
  if (!file.empty()) return OpenOn(file, O_WRONLY | O_CREAT, fd);
  if (stalled) return StallOn(fd);
  dup2(pipe_end, fd);
  return true;
}

// Between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(char** argv, const ProcessOptions& options, int in, int out,
                                int err) {
  if (options.no_input) {
    close(STDIN_FILENO);
  } else if (!options.input_file.empty()) {
    if (!OpenOn(options.input_file, O_RDONLY, STDIN_FILENO)) _exit(126);
  } else if (options.input_write_end) {
    int ends[2];
    if (pipe(ends) != 0 || dup2(ends[1], STDIN_FILENO) < 0) _exit(126);
  } else {
    dup2(in, STDIN_FILENO);
  }
  if (!SetUpOutput(STDOUT_FILENO, options.no_output, options.output_file, options.stalled_output,
                   out) ||
      !SetUpOutput(STDERR_FILENO, options.no_error, options.error_file, options.stalled_error,
                   err)) {
    _exit(126);
  }
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
  if (options.without_proc && (unshare(CLONE_NEWNS) != 0 ||
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                               mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)) {
    _exit(kNoMountNamespace);
  }
  if (options.without_root && !DropRoot()) _exit(kNoPrivilegeDrop);
  for (const ResourceLimit& limit : options.limits) {
    rlimit value = {limit.value, limit.value};
    if (setrlimit(limit.resource, &value) != 0) _exit(126);
  }
  sigset_t mask;
  sigemptyset(&mask);
  for (int blocked : options.blocked_signals) sigaddset(&mask, blocked);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  // The suite's own caller may ignore a stop signal (nohup, a background job), which the program
  // would keep: it starts as a shell's foreground command does, unless the test says otherwise.
  for (int each : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(each, SIG_DFL);
  for (int ignored : options.ignored_signals) signal(ignored, SIG_IGN);
  execvp(argv[0], argv);
  _exit(127);
}

}  // namespace

Child StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const ProcessOptions& options) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  if (options.on_terminal) {
    // The pty takes the place of the output pipe, master as out[0] and slave as out[1], so the
    // steps below treat both alike.
    close(out[0]);
    close(out[1]);
    OpenTerminal(out[0], out[1]);
  }
  bool shared = options.on_terminal || options.error_to_output;
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into `words`, which must stay unchanged until the exec.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) BecomeProgram(argv.data(), options, in[0], out[1], shared ? out[1] : err[1]);
  // While the parent held a write end, reading the other end would never reach end of file, even
  // after the program has ended.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  Child child;
  child.pid = pid;
  child.out = out[0];
  if (shared) {
    close(err[0]);
  } else {
    child.err = err[0];
  }
  if (options.no_input || !options.input_file.empty()) {
    close(in[1]);
  } else {
    child.in = in[1];
  }
  return child;
}

}  // namespace testing_support
