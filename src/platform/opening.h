// The opening of a run, the same in both programs: the banner, the refusal of a base name that
// names no single work file, and the two work files the base name names.
#ifndef PLATFORM_OPENING_H_
#define PLATFORM_OPENING_H_

#include <string>
#include <string_view>

#include "platform/context.h"

namespace platform {

// The steps that follow each refusal's message; a report never names them, a stop may end there.
struct RefusalSteps {
  int empty;
  int wildcard;
};

// False when the argument string is empty or holds a "*": the message then stands on the screen
// with a line end, and the run is marked as refused. `pattern` names the file the program reads,
// such as "*.WK2".
bool BaseNameAccepted(Context& context, std::string_view pattern, RefusalSteps steps);

// A work file: the base name with `extension`, opened as file `number` at step `step`.
struct WorkFile {
  std::string_view extension;
  int number;
  int step;
};

struct Opening {
  std::string_view banner;   // such as "Plexmer: "
  std::string_view pattern;  // the file the program reads, such as "*.WK2"
  int colours_step;          // the step that chooses the screen's colours
  int banner_step;           // the step that prints the banner
  RefusalSteps refusal;
  WorkFile input;   // opened for reading
  WorkFile output;  // created, or cut to length 0, for writing
};

// The name of the work file with `file`'s extension: the base name and the extension, as they are.
std::string WorkFileName(const std::string& arguments, const WorkFile& file);

// The screen's colours (bright white on blue) and the banner, then BaseNameAccepted; on an accepted
// base name both work files are opened, each step ending with its open's error, and the result is
// true.
bool OpenRun(Context& context, const Opening& opening);

}  // namespace platform

#endif  // PLATFORM_OPENING_H_
