// Plexmer over an arbitrary BASE.wk2, every error report answered No: the run ends, BASE.wk3 is
// made of whole lines with no CR, LF or byte 26 in them, the leading lines stand in it byte for
// byte, and no line more is written than was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/line_rules.h"
#include "merge/plexmer.h"
#include "support/in_process.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  testing_support::FakeFileSystem system;
  system.files["BASE.wk2"] = bytes;
  testing_support::InProcessResult result = RunInProcess(merge::Run, "BASE", system);

  std::vector<std::string_view> written;
  fuzz::Require(fuzz::WrittenLines(system.files["BASE.wk3"], written),
                "BASE.wk3 is not made of whole lines");
  for (std::string_view line : written) {
    fuzz::Require(line.find('\x1a') == std::string_view::npos, "byte 26 in a line of BASE.wk3");
  }
  std::vector<std::string> read = fuzz::ExpectedLines(bytes);
  size_t leading = 0;
  while (leading < read.size() && read[leading].find("\\leaderfill") == std::string::npos) {
    ++leading;
  }
  bool has_index_line = leading < read.size();
  fuzz::Require(written.size() <= read.size(), "more lines written than read");
  fuzz::Require(written.size() >= leading + (has_index_line ? 1 : 0), "lines missing");
  for (size_t i = 0; i < leading; ++i) {
    fuzz::Require(written[i] == read[i], "leading line changed");
  }
  // Without an index line the copy loop meets the end of the input once, and No ends the run.
  fuzz::Require(result.reports.size() == (has_index_line ? 0u : 1u), "unexpected error reports");
  return 0;
}
