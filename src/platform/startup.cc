#include "platform/startup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <initializer_list>
#include <new>
#include <optional>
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
  explicit StandardOutput(bool terminal) : terminal_(terminal) {}

  void Write(std::string_view bytes) override {
    if (broken_) return;
    if (terminal_ && StopSignal() != 0) {
      // A terminal left in the screen's colours would keep them for the shell, and only flow
      // control holds its writes, where a full pipe holds them for good: one try.
      broken_ = true;
      ssize_t ignored = write(STDOUT_FILENO, bytes.data(), bytes.size());
      (void)ignored;
      return;
    }
    broken_ = WriteAll(STDOUT_FILENO, bytes) != 0;
  }

 private:
  bool terminal_;
  bool broken_ = false;
};

// Where memory is too short even to throw, the run still ends with its message and status.
[[noreturn]] void OnTerminate() {
  ShowCriticalError();
  _exit(kExitErrorReported);
}

// Puts /dev/null on descriptor `fd`, open for reading or writing as `flags` says.
bool OpenNullOn(int fd, int flags) {
  int null = open("/dev/null", flags);
  if (null < 0) return false;
  if (null == fd) return true;
  bool moved = dup2(null, fd) == fd;
  close(null);
  return moved;
}

// A closed standard stream would be taken by the next file opened: the output file would receive
// the reports, or the answers be read from the input. /dev/null stands in for each, and for a
// standard input that cannot be read, at which the question would wait for ever.
bool PrepareStandardStreams() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    const int flags = fcntl(fd, F_GETFL);
    const bool closed = flags == -1 && errno == EBADF;
    const bool unreadable = fd == STDIN_FILENO && flags != -1 && (flags & O_ACCMODE) == O_WRONLY;
    if ((closed || unreadable) && !OpenNullOn(fd, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY)) {
      return false;
    }
  }
  return true;
}

// A standard output or error that is a work file would put the screen or the reports into it:
// such a stream loses them as a closed one would.
bool ShutOutWorkFiles(FileSystem& system, const std::string& arguments, const Opening& opening) {
  const std::optional<FileId> input = system.Identify(WorkFileName(arguments, opening.input));
  const std::optional<FileId> output = system.Identify(WorkFileName(arguments, opening.output));
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat info;
    if (fstat(fd, &info) != 0) continue;
    const FileId stream{info.st_dev, info.st_ino};
    if ((stream == input || stream == output) && !OpenNullOn(fd, O_WRONLY)) return false;
  }
  return true;
}

// Without the program's folder a relative base name would name files in another one.
bool NeedsProgramFolder(const std::string& arguments) {
  return !arguments.empty() && arguments[0] != '/';
}

void NoProgramFolder() {
  WriteAll(STDERR_FILENO,
           "The folder of this program cannot be found (/proc/self/exe), and a relative base name "
           "names files in it: give an absolute base name\n");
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

bool EnterExecutableFolder() {
  std::string path(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return false;
  path.resize(static_cast<size_t>(length));
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  return chdir(folder.c_str()) == 0;
}

int Main(int argc, const char* const* argv, Program program, const Opening& opening) {
  std::set_terminate(OnTerminate);
  InstallStopHandlers();
  if (!PrepareStandardStreams()) return kExitErrorReported;
  int status;
  try {
    const std::string arguments = ArgumentString(argc, argv);
    if (!EnterExecutableFolder() && NeedsProgramFolder(arguments)) {
      NoProgramFolder();
      return kExitArgumentRefused;
    }
    PosixFileSystem system;
    if (!ShutOutWorkFiles(system, arguments, opening)) return kExitErrorReported;
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    StandardOutput output(terminal);
    Screen screen(output, terminal);
    const bool shared_terminal = screen.terminal() && isatty(STDERR_FILENO) == 1;
    ConsoleErrorReport report(STDIN_FILENO, STDERR_FILENO, shared_terminal ? &screen : nullptr);
    status = RunWith(program, arguments, screen, report, system);
  } catch (const std::bad_alloc&) {
    ShowCriticalError();
    status = kExitErrorReported;
  }
  if (StopSignal() != 0) status = kExitSignalBase + StopSignal();
  return status;
}

}  // namespace platform
