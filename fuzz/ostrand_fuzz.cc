// Ostrand over an arbitrary BASE.wk3: the run ends without an error report, BASE.fyx is made of
// whole lines, each index line that opens a group has its heading ahead of it, and the pieces of
// every line, joined again (each continuation without its two added blanks and the repeated
// break blank), give back that line byte for byte; the closing empty line ends the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "finish/ostrand.h"
#include "fuzz/line_rules.h"
#include "support/in_process.h"

namespace {

// The heading rules in their plainest form: the heading line due ahead of `line`, or empty.
class Headings {
 public:
  std::string Due(std::string_view line) {
    if (line.find("\\leaderfill") == std::string_view::npos) return {};
    unsigned char c = static_cast<unsigned char>(line[7]);
    bool digit = c >= '0' && c <= '9';
    bool capital = c >= 'A' && c <= 'Z';
    bool small = c >= 'a' && c <= 'z';
    if (digit) return Once(numbers_due_, "Numbers");
    if (!capital && !small) return Once(symbols_due_, "Symbols");
    int letter = small ? c - 32 : c;
    if (letter < next_letter_) return {};
    next_letter_ = letter + 1;
    return std::string("\\smallskip\\centerline{\\bf ") + static_cast<char>(letter) + "}\\nobreak";
  }

 private:
  static std::string Once(bool& due, const char* name) {
    if (!due) return {};
    due = false;
    return std::string("\\smallskip\\centerline{\\bf ") + name + "}\\nobreak";
  }
  bool symbols_due_ = true;
  bool numbers_due_ = true;
  int next_letter_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  testing_support::FakeFileSystem system;
  system.files["BASE.wk3"] = bytes;
  testing_support::InProcessResult result = RunInProcess(finish::Run, "BASE", system);
  fuzz::Require(result.reports.empty(), "error report on a readable BASE.wk3");

  std::vector<std::string_view> written;
  fuzz::Require(fuzz::WrittenLines(system.files["BASE.fyx"], written),
                "BASE.fyx is not made of whole lines");
  Headings headings;
  size_t next = 0;
  for (const std::string& line : fuzz::ExpectedLines(bytes)) {
    if (std::string heading = headings.Due(line); !heading.empty()) {
      fuzz::Require(
          next + 1 < written.size() && written[next].empty() && written[next + 1] == heading,
          "group heading missing");
      next += 2;
    }
    fuzz::Require(next < written.size(), "line missing");
    std::string_view last = written[next++];
    std::string joined(last);
    for (;;) {
      // A break at the last byte of the line, a blank, leaves a continuation of three blanks.
      bool bare_blank = joined.size() == line.size() && last.size() > 79 && last.back() == ' ' &&
                        next < written.size() && written[next] == "   ";
      if (joined.size() >= line.size() && !bare_blank) break;
      fuzz::Require(next < written.size(), "piece missing");
      last = written[next++];
      fuzz::Require(last.size() >= 3 && last.substr(0, 2) == "  " && last[2] == joined.back(),
                    "continuation without its indent and break blank");
      joined.append(last.substr(3));
    }
    fuzz::Require(joined == line, "pieces do not give back the line");
  }
  fuzz::Require(next + 1 == written.size() && written[next].empty(), "closing empty line");
  return 0;
}
