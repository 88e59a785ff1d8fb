// Byte strings in test messages, escaped and dumped in hex on a mismatch; work files as bytes.
#ifndef TESTS_SUPPORT_BYTES_H_
#define TESTS_SUPPORT_BYTES_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// \r, \n, \t, \\ and \xNN for every other byte outside 32 to 126.
std::string Escaped(std::string_view bytes);
std::string HexDump(std::string_view bytes);

// Passes when both are the same bytes; otherwise shows both escaped and in hex.
::testing::AssertionResult SameBytes(std::string_view expected, std::string_view actual);

// The lines, each followed by CR LF, as a work file holds them.
std::string Crlf(std::initializer_list<std::string_view> lines);
std::string Crlf(const std::vector<std::string>& lines);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);
// Writes all of `bytes` to descriptor `fd`, through interruptions; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_BYTES_H_
