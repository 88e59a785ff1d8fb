// Starts a built program with its standard streams set up as ProcessOptions asks; the runners
// share it.
#ifndef TESTS_SUPPORT_CHILD_H_
#define TESTS_SUPPORT_CHILD_H_

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/process.h"

namespace testing_support {

// The parent's ends of the child's standard streams; -1 where the child has none of its own.
struct Child {
  pid_t pid = -1;
  int in = -1;   // writes standard input
  int out = -1;  // reads standard output (and standard error when they share a pipe or a pty)
  int err = -1;  // reads standard error
};

Child StartChild(const std::string& program, const std::vector<std::string>& arguments,
                 const ProcessOptions& options);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CHILD_H_
