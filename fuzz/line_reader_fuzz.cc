// The line reader over arbitrary bytes: the lines it gives, copied and viewed, its end-of-file test
// and its reads past the end, with reads cut into small blocks and interrupted, against the plain
// rules. The first byte of the input sets the fault plan; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/line_rules.h"
#include "platform/text_file.h"
#include "support/fake_file_system.h"

using platform::ErrorCode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::uint8_t plan = data[0];
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  testing_support::FakeFileSystem system;
  system.files["in"] = bytes;
  system.read_block = plan & 0x1f;
  system.eintr_reads = (plan >> 5) & 3;
  bool test_end_first = (plan & 0x80) == 0;

  platform::TextFiles files(system);
  fuzz::Require(files.OpenForReading(1, "in") == ErrorCode::kNone, "open failed");
  std::vector<std::string> expected = fuzz::ExpectedLines(bytes);
  std::string line = "before";
  for (size_t i = 0;; ++i) {
    if (test_end_first) {
      bool at_end = false;
      fuzz::Require(files.AtEnd(1, at_end) == ErrorCode::kNone, "end-of-file test failed");
      fuzz::Require(at_end == (i == expected.size()), "end-of-file test wrong");
    }
    // Every other line is viewed, so that both reads meet every edge of a block.
    ErrorCode error;
    if (i % 2 == 1) {
      std::string_view viewed = "before";
      error = files.ReadLineView(1, viewed);
      line = viewed;
    } else {
      error = files.ReadLine(1, line);
    }
    if (i == expected.size()) {
      fuzz::Require(error == ErrorCode::kPastEnd && line.empty(), "read past the end not 62");
      break;
    }
    fuzz::Require(error == ErrorCode::kNone, "read failed");
    fuzz::Require(line == expected[i], "line differs from the rules");
  }
  line = "after";
  fuzz::Require(files.ReadLine(1, line) == ErrorCode::kPastEnd && line.empty(),
                "second read past the end not 62");
  return 0;
}
