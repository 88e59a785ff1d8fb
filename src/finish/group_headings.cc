#include "finish/group_headings.h"

#include "platform/text.h"
#include "platform/work_file.h"

namespace finish {

namespace {

using platform::kOutput;

// The column whose character files an index line under its group.
constexpr platform::Pos kGroupColumn = 8;
// A small letter is its capital plus this.
constexpr int kCaseDistance = 'a' - 'A';

constexpr std::string_view kSymbolsLine = "\\smallskip\\centerline{\\bf Symbols}\\nobreak";
constexpr std::string_view kNumbersLine = "\\smallskip\\centerline{\\bf Numbers}\\nobreak";
constexpr std::string_view kLetterLineStart = "\\smallskip\\centerline{\\bf ";
constexpr std::string_view kLetterLineEnd = "}\\nobreak";

bool Within(unsigned char code, char low, char high) {
  return code >= static_cast<unsigned char>(low) && code <= static_cast<unsigned char>(high);
}

bool HeadingDue(const State& state, const Group& group) {
  switch (group.kind) {
    case Group::kSymbols:
      return state.symbols_due;
    case Group::kNumbers:
      return state.numbers_due;
    case Group::kLetter:
      return group.letter >= state.next_letter;
  }
  return false;
}

// From now on the heading of `group`, and of every letter up to its own, is no longer due.
void MarkHeadingWritten(State& state, const Group& group) {
  switch (group.kind) {
    case Group::kSymbols:
      state.symbols_due = false;
      break;
    case Group::kNumbers:
      state.numbers_due = false;
      break;
    case Group::kLetter:
      state.next_letter = group.letter + 1;
      break;
  }
}

// A letter's line takes three writes; the first that fails skips the others.
platform::ErrorCode WriteHeadingLine(platform::TextFiles& files, const Group& group) {
  switch (group.kind) {
    case Group::kSymbols:
      return files.WriteLine(kOutput, kSymbolsLine);
    case Group::kNumbers:
      return files.WriteLine(kOutput, kNumbersLine);
    case Group::kLetter:
      break;
  }
  platform::ErrorCode error = files.WriteText(kOutput, kLetterLineStart);
  if (error == platform::ErrorCode::kNone) error = files.WriteText(kOutput, {&group.letter, 1});
  if (error == platform::ErrorCode::kNone) error = files.WriteLine(kOutput, kLetterLineEnd);
  return error;
}

std::string_view Mark(const Group& group) {
  switch (group.kind) {
    case Group::kSymbols:
      return "#";
    case Group::kNumbers:
      return "0";
    case Group::kLetter:
      break;
  }
  return {&group.letter, 1};
}

// The steps of a heading from `first` on (48, 58 or 70): the empty line, the heading line, which
// counts as written even when its write failed, and the mark on the screen.
void Heading(platform::Context& context, const Group& group, int first) {
  context.run.Step(first, context.files.WriteLine(kOutput, ""));
  context.run.Step(first + 1, WriteHeadingLine(context.files, group));
  context.screen.Print(Mark(group), false);
  context.run.Step(first + 3);
}

}  // namespace

Group GroupOf(std::string_view line) {
  std::string_view at = platform::Mid(line, kGroupColumn, 1);
  const unsigned char code = at.empty() ? 0 : static_cast<unsigned char>(at[0]);
  if (Within(code, '0', '9')) return {Group::kNumbers, 0};
  if (Within(code, 'A', 'Z')) return {Group::kLetter, static_cast<char>(code)};
  if (Within(code, 'a', 'z')) return {Group::kLetter, static_cast<char>(code - kCaseDistance)};
  return {Group::kSymbols, 0};
}

void GroupHeadings(State& state, platform::Context& context) {
  // Steps 41 to 47, 56, 57 and 66 to 69: the line's group, and whether its heading is due.
  const Group group = GroupOf(state.current_line);
  if (!HeadingDue(state, group)) return;
  MarkHeadingWritten(state, group);  // a heading whose write fails still counts as written
  switch (group.kind) {
    case Group::kSymbols:
      return Heading(context, group, 48);
    case Group::kNumbers:
      return Heading(context, group, 58);
    case Group::kLetter:
      return Heading(context, group, 70);
  }
}

}  // namespace finish
