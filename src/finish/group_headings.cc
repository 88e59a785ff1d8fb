#include "finish/group_headings.h"

#include <string>
#include <string_view>

#include "platform/text.h"

namespace finish {

namespace {

constexpr std::string_view kSymbolsLine = "\\smallskip\\centerline{\\bf Symbols}\\nobreak";
constexpr std::string_view kNumbersLine = "\\smallskip\\centerline{\\bf Numbers}\\nobreak";
constexpr std::string_view kLetterLineStart = "\\smallskip\\centerline{\\bf ";
constexpr std::string_view kLetterLineEnd = "}\\nobreak";

bool Within(unsigned char code, char low, char high) {
  return code >= static_cast<unsigned char>(low) && code <= static_cast<unsigned char>(high);
}

bool IsSymbol(unsigned char code) {
  return code < '0' || Within(code, ':', '@') || Within(code, '[', '`') || code > 'z';
}

bool IsNumber(unsigned char code) { return Within(code, '0', '9'); }

bool IsLetter(unsigned char code) { return Within(code, 'A', 'Z') || Within(code, 'a', 'z'); }

unsigned char Code(std::string_view one) { return static_cast<unsigned char>(one[0]); }

// Steps 47 to 51.
void SymbolHeading(State& s) {
  bool due = s.SymDue != 0;
  s.run.Step(47);
  if (!due) return;
  s.run.Step(48, s.files.WriteLine(kOutput, ""));
  s.run.Step(49, s.files.WriteLine(kOutput, kSymbolsLine));
  s.SymDue = 0;
  s.run.Step(50);
  s.screen.Print("#", false);
  s.run.Step(51);
}

// Steps 57 to 61.
void NumberHeading(State& s) {
  bool due = s.NumDue != 0;
  s.run.Step(57);
  if (!due) return;
  s.run.Step(58, s.files.WriteLine(kOutput, ""));
  s.run.Step(59, s.files.WriteLine(kOutput, kNumbersLine));
  s.NumDue = 0;
  s.run.Step(60);
  s.screen.Print("0", false);
  s.run.Step(61);
}

// The three writes of step 71; the first that fails skips the others.
platform::ErrorCode WriteLetterLine(State& s, std::string_view letter) {
  platform::ErrorCode error = s.files.WriteText(kOutput, kLetterLineStart);
  if (error == platform::ErrorCode::kNone) error = s.files.WriteText(kOutput, letter);
  if (error == platform::ErrorCode::kNone) error = s.files.WriteLine(kOutput, kLetterLineEnd);
  return error;
}

// Steps 67 to 73.
void LetterHeading(State& s) {
  s.letter_code = Code(s.group_character);
  s.run.Step(67);
  if (s.letter_code > 96) s.letter_code = Code(s.group_character) - 32;
  s.run.Step(68);
  bool due = s.letter_code >= s.NextLetter;
  s.run.Step(69);
  if (!due) return;
  const std::string letter(1, static_cast<char>(s.letter_code));
  s.run.Step(70, s.files.WriteLine(kOutput, ""));
  s.run.Step(71, WriteLetterLine(s, letter));
  s.NextLetter = s.letter_code + 1;
  s.run.Step(72);
  s.screen.Print(letter, false);
  s.run.Step(73);
}

}  // namespace

void GroupHeadings(State& s) {
  s.group_character = std::string(platform::Mid(s.current_line, 8, 1));
  s.run.Step(41);
  unsigned char code = Code(s.group_character);
  s.run.Step(45);
  bool symbol = IsSymbol(code);
  s.run.Step(46);
  if (symbol) return SymbolHeading(s);
  bool number = IsNumber(code);
  s.run.Step(56);
  if (number) return NumberHeading(s);
  bool letter = IsLetter(code);
  s.run.Step(66);
  if (letter) LetterHeading(s);
}

}  // namespace finish
