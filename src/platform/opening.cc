/*
 * Takes a run from its colours and banner through the check of the base name to the opening of
 * both work files. The Opening supplies the texts, file numbers and step numbers, so the order of
 * the steps is fixed here and their numbering by the program.
 */
#include "platform/opening.h"

#include <string>

#include "platform/text.h"

namespace platform {

bool BaseNameAccepted(Context& context, std::string_view pattern, RefusalSteps steps) {
  if (context.arguments.empty()) {
    std::string message = "I need the name of a ";
    message.append(pattern).append(" file, without extension");
    context.screen.Print(message, true);
    context.run.RefuseArgument();
    context.run.Step(steps.empty);
    return false;
  }
  if (Find(context.arguments, "*") != 0) {
    context.screen.Print("I can't do more than one thing at once!", true);
    context.run.RefuseArgument();
    context.run.Step(steps.wildcard);
    return false;
  }
  return true;
}

// Joins the two as they are, so the extension must bring its own dot: "book" and ".wk2" give
// "book.wk2".
std::string WorkFileName(const std::string& arguments, const WorkFile& file) {
  return arguments + std::string(file.extension);
}

bool OpenRun(Context& context, const Opening& opening) {
  context.screen.Color(Screen::kBrightWhite, Screen::kBlue);
  context.run.Step(opening.colours_step);
  context.screen.Print(opening.banner, false);
  context.run.Step(opening.banner_step);
  // A refused name leaves here before either file is opened.
  if (!BaseNameAccepted(context, opening.pattern, opening.refusal)) return false;
  const std::string input = WorkFileName(context.arguments, opening.input);
  const std::string output = WorkFileName(context.arguments, opening.output);
  // The result of each open goes to Step alone; the true below says only that the name was
  // accepted.
  context.run.Step(opening.input.step, context.files.OpenForReading(opening.input.number, input));
  context.run.Step(opening.output.step,
                   context.files.OpenForWriting(opening.output.number, output));
  return true;
}

}  // namespace platform
