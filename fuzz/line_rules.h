// What the harnesses hold the programs to: the line rules written out the plain way, byte by byte,
// to compare the real reader and the written files against.
#ifndef FUZZ_LINE_RULES_H_
#define FUZZ_LINE_RULES_H_

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The lines a reader must give for `bytes`: CR, LF, CR LF and LF CR end a line, a byte 26 ends
// the input, a last line without a line end is still a line.
std::vector<std::string> ExpectedLines(std::string_view bytes);

// Splits a file that a program wrote into its lines. False unless the file is a sequence of lines
// that each hold no CR and no LF and are each followed by CR LF.
bool WrittenLines(std::string_view file, std::vector<std::string_view>& lines);

// Ends the run with `what` on standard error when `holds` is false, so libFuzzer keeps the input.
void Require(bool holds, const char* what);

}  // namespace fuzz

#endif  // FUZZ_LINE_RULES_H_
