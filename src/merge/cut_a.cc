#include "merge/cut_a.h"

#include <string_view>

#include "merge/literals.h"
#include "platform/text.h"

namespace merge {

using platform::Find;
using platform::Mid;
using platform::Pos;

void CutA(std::string& line, platform::Runner& run) {
  Pos cut_position = Find(line, kCutMark);
  run.Step(120);
  bool has_cut_mark = cut_position != 0;
  run.Step(121);
  if (!has_cut_mark) return;
  cut_position = cut_position - 1;
  run.Step(122);
  std::string_view front = Mid(line, 1, cut_position);
  run.Step(123);
  Pos filler_position = Find(line, kLeaderfill);
  run.Step(124);
  // The cut stretch ends at a "\leaderfill" behind the "\A"; without one there is nothing to
  // cut, and joining anyway would double the text ahead of the "\A".
  if (filler_position <= cut_position) return;
  std::string_view rear = Mid(line, filler_position);
  run.Step(125);
  // Front and rear are the line's own head and end, so the join erases what lies between them.
  size_t front_length = front.size();
  line.erase(front_length, line.size() - front_length - rear.size());
  run.Step(126);
}

}  // namespace merge
