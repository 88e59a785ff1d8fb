#include "finish/group_headings.h"

#include "finish/literals.h"
#include "platform/text.h"

namespace finish {

namespace {

bool Within(unsigned char code, char low, char high) {
  return code >= static_cast<unsigned char>(low) && code <= static_cast<unsigned char>(high);
}

// Whether the heading of `group` is due, and from now on no longer.
bool Due(State& state, const Group& group) {
  bool due = false;
  switch (group.kind) {
    case Group::kSymbols:
      due = state.symbols_due;
      state.symbols_due = false;
      break;
    case Group::kNumbers:
      due = state.numbers_due;
      state.numbers_due = false;
      break;
    case Group::kLetter:
      due = group.letter >= state.next_letter;
      if (due) state.next_letter = group.letter + 1;
      break;
  }
  return due;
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
  if (!Due(state, group)) return;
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
