#include "support/proc_info.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

namespace {

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value behind "name" up to the end of its line in a "name value" file, or -1.
long long Field(const std::string& text, std::string_view name) {
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
      return std::atoll(std::string(line.substr(name.size() + 1)).c_str());
    }
    at = end + 1;
  }
  return -1;
}

}  // namespace

bool AsleepInSystemCall(pid_t pid) {
  std::string stat = ProcFile(pid, "stat");
  size_t paren = stat.rfind(')');
  if (paren == std::string::npos || paren + 2 >= stat.size() || stat[paren + 2] != 'S') {
    return false;
  }
  // "running" while it runs, -1 outside a system call, else the call's number first
  std::string call = ProcFile(pid, "syscall");
  return !call.empty() && call[0] >= '0' && call[0] <= '9';
}

bool SystemCallsVisible() {
  std::string call = ProcFile(getpid(), "syscall");
  return !call.empty();
}

long long BytesRead(pid_t pid) { return Field(ProcFile(pid, "io"), "rchar"); }

long long StatusKb(pid_t pid, std::string_view field) {
  return Field(ProcFile(pid, "status"), field);
}

}  // namespace testing_support
