/*
 * Turns byte strings into readable text for failure messages and moves bytes unchanged between
 * tests and files. SameBytes builds its message from the escaped form and the hex dump, so that a
 * difference in line ends or control bytes can be seen. The file helpers open in binary mode and
 * leave CR LF alone.
 */
#include "support/bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string Escaped(std::string_view bytes) {
  std::string out;
  // Unsigned, because a negative char would be widened to an int and print as ffffffff rather than
  // ff.
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      // Doubled, so that a backslash followed by r in the data does not look like a carriage
      // return.
      out += "\\\\";
    } else if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Each row is an offset in hex and up to 16 bytes: 20 bytes give the rows 00000000 and 00000010,
// the second with four bytes.
std::string HexDump(std::string_view bytes) {
  std::string out;
  for (size_t row = 0; row < bytes.size(); row += 16) {
    char line[24];
    std::snprintf(line, sizeof line, "%08zx ", row);
    out += line;
    for (size_t i = row; i < row + 16 && i < bytes.size(); ++i) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(bytes[i]));
      out += hex;
    }
    out += '\n';
  }
  return out;
}

::testing::AssertionResult SameBytes(std::string_view expected, std::string_view actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  // When one string is the start of the other, this stops at the shorter length: "ab" against
  // "abc" differs at offset 2.
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return ::testing::AssertionFailure()
         << "bytes differ at offset " << at << "\nexpected (" << expected.size() << "): \""
         << Escaped(expected) << "\"\n  actual (" << actual.size() << "): \"" << Escaped(actual)
         << "\"\nexpected:\n"
         << HexDump(expected) << "actual:\n"
         << HexDump(actual);
}

namespace {

template <typename Lines>
std::string Joined(const Lines& lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace

std::string Crlf(std::initializer_list<std::string_view> lines) { return Joined(lines); }
std::string Crlf(const std::vector<std::string>& lines) { return Joined(lines); }

// A file that can't be opened reads as empty; FileExists tells the two apart.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// lstat looks at the name itself, so a symbolic link counts even when its target is missing.
bool FileExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = write(fd, bytes.data(), bytes.size());
    // Interrupted before any byte was taken, so the same bytes are tried again.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

}  // namespace testing_support
