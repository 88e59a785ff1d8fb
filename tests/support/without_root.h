// Giving up root's privilege, which passes every file-mode check, so that a test can meet a denied
// access. The one way all tests do it: the user and group "nobody" (65534), no further groups.
#ifndef TESTS_SUPPORT_WITHOUT_ROOT_H_
#define TESTS_SUPPORT_WITHOUT_ROOT_H_

#include <sys/types.h>

#include <functional>

namespace testing_support {

// The user and group a dropped privilege runs as: the owner of a file that such a run must own.
inline constexpr uid_t kNobody = 65534;

// In this process: nothing for a user other than root; false when the privilege stays.
bool DropRoot();

// Whether DropRoot works here; tried in a child process, so this one keeps its privilege.
bool CanDropRoot();

// Runs `body` in a child process that has dropped root's privilege; its result is the child's
// exit status (0 to 255), kNoPrivilegeDrop when the drop failed.
inline constexpr int kNoPrivilegeDrop = 200;
int RunWithoutRoot(const std::function<int()>& body);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_WITHOUT_ROOT_H_
