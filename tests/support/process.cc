/*
 * Runs a program to its end in one call, and manages scratch folders for such runs. RunProgram
 * forks, then serves the program's input and both outputs from one poll loop, and collects the
 * exit status once the streams are done. It goes by the options input, no_input, folder and
 * without_root. TempDir makes its folder on construction and removes it on destruction;
 * CopyOfProgram opens that folder to other users on its own.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/without_root.h"

namespace testing_support {

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  int in[2], out[2], err[2];
  // Close-on-exec matters here: if the program kept a copy of in[1], its own standard input would
  // never reach end of file.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (options.no_input) {
      close(STDIN_FILENO);
    } else {
      dup2(in[0], STDIN_FILENO);
    }
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
    if (options.without_root && !DropRoot()) _exit(kNoPrivilegeDrop);
    // An earlier call leaves SIGPIPE ignored in the test process, and an ignored signal stays
    // ignored through exec.
    signal(SIGPIPE, SIG_DFL);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);

  ProcessResult result;
  size_t written = 0;
  int in_fd = in[1];
  // With nothing to send, closing now gives the program end of file at its first read, and -1
  // keeps the descriptor out of the loop.
  if (options.no_input || options.input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  int fds[2] = {out[0], err[0]};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_count = 2;
  // A program may end without reading all its input. The write below then fails with EPIPE instead
  // of killing the test process; the setting stays in force after the call.
  signal(SIGPIPE, SIG_IGN);
  while (open_count > 0 || in_fd >= 0) {
    pollfd polls[3];
    int n = 0;
    // Maps each poll entry back to its stream, since closed ones are left out: 0 is output, 1 is
    // error, 2 is input.
    int which[3];
    for (int i = 0; i < 2; ++i) {
      if (fds[i] >= 0) {
        polls[n] = {fds[i], POLLIN, 0};
        which[n++] = i;
      }
    }
    if (in_fd >= 0) {
      polls[n] = {in_fd, POLLOUT, 0};
      which[n++] = 2;
    }
    if (poll(polls, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int k = 0; k < n; ++k) {
      // Any event counts, not just the one asked for: a hang-up or an error is settled by the read
      // or write that follows.
      if (polls[k].revents == 0) continue;
      if (which[k] == 2) {
        ssize_t put = write(in_fd, options.input.data() + written, options.input.size() - written);
        if (put > 0) written += static_cast<size_t>(put);
        if (put < 0 || written == options.input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      char buffer[65536];
      ssize_t got = read(polls[k].fd, buffer, sizeof buffer);
      // A read of 0 means that every write end is closed. That includes copies passed on to the
      // program's own children, so one of those can keep the loop going.
      if (got > 0) {
        sinks[which[k]]->append(buffer, static_cast<size_t>(got));
      } else {
        close(fds[which[k]]);
        fds[which[k]] = -1;
        --open_count;
      }
    }
  }
  int status = 0;
  // Tried again after a signal; otherwise status would still be 0 and pass for a normal exit with
  // code 0.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::string ReportText(int error, int step, const std::string& message) {
  // For 75, 86 and "X" the lines are "Unhandled Error #75", "Line:86" and "X", then the question
  // with a space and no line end.
  return "Unhandled Error #" + std::to_string(error) + "\nLine:" + std::to_string(step) + "\n" +
         message + "\nContinue? (y/n) ";
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ixtest.XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken the owner's rights away, and removing the contents needs them. Errors go
  // to `ignored`, because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

void TempDir::OpenToAll() const {
  // mkdtemp makes a folder that only its owner can enter; this sets mode 0755.
  std::filesystem::permissions(
      path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                 std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                 std::filesystem::perms::others_exec);
}

std::string TempDir::CopyOfProgram(const std::string& program) const {
  // Rights on the copy alone are not enough: another user also needs search permission on the
  // folder to reach it.
  OpenToAll();
  std::string copy = File(std::filesystem::path(program).filename().string());
  std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(
      copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                std::filesystem::perms::others_exec);
  return copy;
}

}  // namespace testing_support
