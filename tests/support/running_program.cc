/*
 * Moves a child's input and output through one poll loop, Pump, which the waiting methods call
 * between checks. Output gathers in result_ as it arrives, while queued input shrinks as the pipe
 * takes it. A descriptor is set to -1 once closed, and Pump then leaves it out of the poll. The
 * child is reaped once, with reaped_ guarding the pid and status_ keeping the result for Wait to
 * decode.
 */
#include "support/running_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "support/child.h"
#include "support/proc_info.h"

namespace testing_support {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const ProcessOptions& options) {
  signal(SIGPIPE, SIG_IGN);  // a program that has ended closes its input under the test
  Child child = StartChild(program, arguments, options);
  pid_ = child.pid;
  in_ = child.in;
  out_ = child.out;
  err_ = child.err;
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) throw std::runtime_error("pidfd_open failed");
  pending_input_ = options.input;
}

RunningProgram::~RunningProgram() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
  }
  for (int fd : {pidfd_, in_, out_, err_}) {
    if (fd >= 0) close(fd);
  }
}

bool RunningProgram::WaitUntilBlocked(const std::function<bool()>& ready, milliseconds patience) {
  int looks = 0;
  return WaitUntil(
             [&] {
               // Asleep, asleep, awake, asleep counts 1, 2, 0, 1: one look awake starts the count
               // again. An ended child stops the wait as well, and the Ended() below turns that
               // into false.
               looks = (!ready || ready()) && AsleepInSystemCall(pid_) ? looks + 1 : 0;
               return looks >= 3 || Ended();
             },
             patience) &&
         !Ended();
}

void RunningProgram::Send(std::string_view bytes) {
  pending_input_.append(bytes);
  Pump(milliseconds(0));
}

void RunningProgram::CloseInput() {
  close_input_ = true;
  Pump(milliseconds(0));
}

bool RunningProgram::Ended() {
  // After reaping, the system may give the pid to another process, so it must not be waited for or
  // killed again.
  if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

void RunningProgram::Pump(milliseconds wait) {
  if (in_ >= 0 && pending_input_.empty() && close_input_) {
    close(in_);
    in_ = -1;
  }
  pollfd polls[4];
  int n = 0;
  if (out_ >= 0) polls[n++] = {out_, POLLIN, 0};
  if (err_ >= 0) polls[n++] = {err_, POLLIN, 0};
  if (in_ >= 0 && !pending_input_.empty()) polls[n++] = {in_, POLLOUT, 0};
  // Readable once the child exits, so poll wakes at that moment; it has no bytes to collect and is
  // skipped below.
  polls[n++] = {pidfd_, POLLIN, 0};
  if (poll(polls, n, static_cast<int>(wait.count())) <= 0) return;
  for (int k = 0; k < n; ++k) {
    if (polls[k].revents == 0 || polls[k].fd == pidfd_) continue;
    if (polls[k].fd == in_) {
      ssize_t put = write(in_, pending_input_.data(), pending_input_.size());
      if (put > 0) pending_input_.erase(0, static_cast<size_t>(put));
      if (put < 0 && errno != EINTR && errno != EAGAIN) {
        pending_input_.clear();
        close(in_);
        in_ = -1;
      }
      continue;
    }
    int& fd = polls[k].fd == out_ ? out_ : err_;
    std::string& sink = polls[k].fd == out_ ? result_.out : result_.err;
    char buffer[65536];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      sink.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      close(fd);  // a pty's master reads EIO once the program has closed the slave
      fd = -1;
    }
  }
}

bool RunningProgram::WaitUntil(const std::function<bool()>& done, milliseconds patience) {
  for (auto start = steady_clock::now(); steady_clock::now() - start < patience;) {
    if (done()) return true;
    Pump(milliseconds(1));
  }
  return done();
}

bool RunningProgram::WaitForError(std::string_view text, milliseconds patience) {
  bool found = false;
  WaitUntil(
      [&] {
        size_t at = result_.err.find(text, error_seen_);
        // Giving up needs both streams closed as well as the end, as an ended child can leave
        // unread text in the pipe.
        if (at == std::string::npos) return out_ < 0 && err_ < 0 && Ended();
        // A match at 10 of length 5 moves the start to 15, so the same text must appear again to
        // count again.
        error_seen_ = at + text.size();
        found = true;
        return true;
      },
      patience);
  return found;
}

ProcessResult RunningProgram::Wait(milliseconds patience) {
  auto start = steady_clock::now();
  auto left = [&] {
    return std::chrono::duration_cast<milliseconds>(patience - (steady_clock::now() - start));
  };
  bool unlimited = patience.count() == 0;
  while ((out_ >= 0 || err_ >= 0 || !Ended()) && (unlimited || left().count() > 0)) {
    Pump(unlimited ? milliseconds(1000) : std::min(left(), milliseconds(1000)));
  }
  if (!Ended()) {
    result_.timed_out = true;
    kill(pid_, SIGKILL);
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    // Set by hand because waitpid ran here, not in Ended(); the destructor would otherwise signal
    // a pid already given back.
    reaped_ = true;
    Pump(milliseconds(0));
  }
  if (WIFEXITED(status_)) result_.exit_code = WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) result_.signal = WTERMSIG(status_);
  return result_;
}

}  // namespace testing_support
