#include "platform/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <initializer_list>
#include <new>
#include <string_view>

#include "platform/error_report.h"
#include "platform/posix_byte_file.h"
#include "platform/signals.h"
#include "platform/write_all.h"

namespace platform {

namespace {

// Standard output; a closed or broken one is ignored.
class StandardOutput : public ScreenOutput {
 public:
  void Write(std::string_view bytes) override {
    if (!broken_) broken_ = WriteAll(STDOUT_FILENO, bytes) != 0;
  }

 private:
  bool broken_ = false;
};

void CriticalError() {
  static constexpr char kText[] = "Critical Error\n";
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
}

// Where memory is too short even to throw, the run still ends with its message and status.
[[noreturn]] void OnTerminate() {
  CriticalError();
  _exit(kExitErrorReported);
}

// A closed standard stream would be taken by the next file opened: the output file would receive
// the reports, or the answers be read from the input. /dev/null stands in for each.
bool OpenClosedStandardStreams() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open, so the lowest free one is `fd`.
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) return false;
  }
  return true;
}

}  // namespace

std::string ArgumentString(int argc, const char* const* argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

void EnterExecutableFolder() {
  std::string path(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return;
  path.resize(static_cast<size_t>(length));
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return;
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  if (chdir(folder.c_str()) != 0) return;  // the current folder stays
}

ExitStatus RunWith(Program program, const std::string& arguments, Screen& screen,
                   ErrorReport& report, FileSystem& system) {
  Runner run(report, screen);
  ExitStatus status;
  try {
    TextFiles files(system);
    Context context{arguments, screen, files, run};
    try {
      program(context);
    } catch (const RunEnds&) {
    }
    status = run.status();
  } catch (const std::bad_alloc&) {
    screen.Flush();
    CriticalError();
    status = kExitErrorReported;
  }
  screen.Finish();
  return status;
}

int Main(int argc, const char* const* argv, Program program) {
  std::set_terminate(OnTerminate);
  InstallStopHandlers();
  if (!OpenClosedStandardStreams()) return kExitErrorReported;
  int status;
  try {
    EnterExecutableFolder();
    StandardOutput output;
    Screen screen(output, isatty(STDOUT_FILENO) == 1);
    const bool shared_terminal = screen.terminal() && isatty(STDERR_FILENO) == 1;
    ConsoleErrorReport report(STDIN_FILENO, STDERR_FILENO, shared_terminal ? &screen : nullptr);
    PosixFileSystem system;
    status = RunWith(program, ArgumentString(argc, argv), screen, report, system);
  } catch (const std::bad_alloc&) {
    CriticalError();
    status = kExitErrorReported;
  }
  if (StopSignal() != 0) status = kExitSignalBase + StopSignal();
  return status;
}

}  // namespace platform
