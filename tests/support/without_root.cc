/*
 * Drops root for good, so trials of it run in a forked child.
 */
#include "support/without_root.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

bool DropRoot() {
  if (geteuid() != 0) return true;
  // Groups go first: after setuid the process may no longer change them.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
         geteuid() == kNobody;
}

int RunWithoutRoot(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid < 0) return kNoPrivilegeDrop;
  // _exit skips the exit handlers and buffered output copied from the parent.
  if (pid == 0) _exit(DropRoot() ? body() : kNoPrivilegeDrop);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kNoPrivilegeDrop;
}

bool CanDropRoot() {
  return RunWithoutRoot([] { return 0; }) == 0;
}

}  // namespace testing_support
