// The screen's output kept in memory: what a run showed, and in how many writes. A test that has
// no use for the screen passes one and reads nothing of it.
#ifndef TESTS_SUPPORT_SCREEN_DOUBLE_H_
#define TESTS_SUPPORT_SCREEN_DOUBLE_H_

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace testing_support {

class CapturedOutput : public platform::ScreenOutput {
 public:
  void Write(std::string_view bytes) override {
    text.append(bytes);
    ++writes;
  }
  std::string text;
  int writes = 0;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SCREEN_DOUBLE_H_
