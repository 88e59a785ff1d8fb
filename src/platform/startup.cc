#include "platform/startup.h"

#include <unistd.h>

#include <cerrno>
#include <new>
#include <string_view>

#include "platform/error_report.h"
#include "platform/posix_byte_file.h"
#include "platform/signals.h"

namespace platform {

namespace {

// Standard output; a closed or broken one is ignored.
class StandardOutput : public ScreenOutput {
 public:
  void Write(std::string_view bytes) override {
    while (!bytes.empty() && !broken_) {
      ssize_t put = write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        broken_ = true;
        return;
      }
      bytes.remove_prefix(static_cast<size_t>(put));
    }
  }

 private:
  bool broken_ = false;
};

void CriticalError() {
  static constexpr char kText[] = "Critical Error\n";
  ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
  (void)ignored;
}

// The report's own line end, so it stands on a row of its own when screen and report share a
// terminal.
class ReportAfterScreen : public ErrorReport {
 public:
  ReportAfterScreen(ConsoleErrorReport& report, const Screen& screen)
      : report_(report), screen_(screen) {}
  bool Ask(ErrorCode code, int step) override {
    report_.set_fresh_line_first(screen_.terminal() && isatty(STDERR_FILENO) &&
                                 !screen_.AtRowStart());
    return report_.Ask(code, step);
  }

 private:
  ConsoleErrorReport& report_;
  const Screen& screen_;
};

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

int Main(int argc, const char* const* argv, Program program) {
  InstallStopHandlers();
  EnterExecutableFolder();
  StandardOutput output;
  Screen screen(output, isatty(STDOUT_FILENO) == 1);
  ConsoleErrorReport console(STDIN_FILENO, STDERR_FILENO);
  ReportAfterScreen report(console, screen);
  Runner run(report, screen);
  PosixFileSystem system;
  int status;
  try {
    TextFiles files(system);
    Context context{ArgumentString(argc, argv), screen, files, run};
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
  if (StopSignal() != 0) status = kExitSignalBase + StopSignal();
  return status;
}

}  // namespace platform
