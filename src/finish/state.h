// The variables of one Ostrand run, empty or 0 when it starts, shared by its steps.
#ifndef FINISH_STATE_H_
#define FINISH_STATE_H_

#include <string>

#include "platform/context.h"
#include "platform/text.h"

namespace finish {

inline constexpr int kInput = 1;   // BASE.wk3
inline constexpr int kOutput = 2;  // BASE.fyx

struct State {
  explicit State(platform::Context& context)
      : arguments(context.arguments),
        screen(context.screen),
        files(context.files),
        run(context.run) {}

  const std::string& arguments;
  platform::Screen& screen;
  platform::TextFiles& files;
  platform::Runner& run;

  std::string input_name;
  std::string output_name;
  // Flags hold -1 for true and 0 for false.
  int SymDue = 0;
  int NumDue = 0;
  // One more than the letter code of the last letter heading; 0 before the first.
  int NextLetter = 0;
  std::string current_line;
  std::string group_character;
  int letter_code = 0;
  platform::Pos Brk = 0;
  std::string piece;
};

}  // namespace finish

#endif  // FINISH_STATE_H_
