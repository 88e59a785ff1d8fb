#include "merge/move_tail.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "merge/literals.h"
#include "platform/text.h"

namespace merge {

namespace {

using platform::Find;
using platform::Mid;
using platform::Pos;

Pos Length(std::string_view text) { return static_cast<Pos>(text.size()); }

// The "\par" that closes the entry: the first one from column 8 on that does not stand ahead of
// the first "\leaderfill". An earlier one begins a control word such as "\partial" or sits in
// the prefix, and taking it would cut the entry away.
Pos ClosingPar(std::string_view line) {
  Pos filler = Find(line, kLeaderfill);
  return Find(line, kPar, std::max<Pos>(kEntryColumn, filler));
}

}  // namespace

void MoveTail(std::string& line, platform::Runner& run) {
  std::string_view prefix = Mid(line, 1, kPrefixLength);
  run.Step(103);
  Pos par_position = ClosingPar(line);
  run.Step(104);
  // Without a closing "\par" there is no tail, and every character of the line is kept.
  if (par_position == 0) return;
  Pos par_end = par_position + Length(kPar) - 1;
  run.Step(105);
  std::string_view body = Mid(line, kEntryColumn, par_end - kPrefixLength);
  run.Step(106);
  bool has_tail = Length(line) > par_end;
  run.Step(107);
  std::string_view moved;
  if (has_tail) {
    moved = Mid(line, Length(line), 1);
    run.Step(108);
  } else {
    moved = {};
    run.Step(110);
  }
  // Prefix and body are the line's columns 1 to par end, so the join keeps the prefix in place,
  // shifts the body one column on for the moved character and drops what follows. Without a
  // moved character the line already is prefix and body.
  if (!moved.empty()) {
    const char character = moved.front();
    const size_t prefix_length = prefix.size();
    const size_t body_length = body.size();
    std::memmove(line.data() + prefix_length + 1, line.data() + prefix_length, body_length);
    line[prefix_length] = character;
    line.resize(prefix_length + 1 + body_length);
  }
  run.Step(112);
}

}  // namespace merge
