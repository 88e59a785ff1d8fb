// The two built programs as the tests run them: their files, open steps, banners and a sample.
// PLEXMER_PATH, OSTRAND_PATH, MERGE_FIXTURES and FINISH_DATA come from the test folder's build.
#ifndef TESTS_SUPPORT_PROGRAMS_H_
#define TESTS_SUPPORT_PROGRAMS_H_

#include <ostream>
#include <string>

namespace testing_support {

struct Program {
  const char* name;
  const char* path;
  const char* input;    // extension of the file it reads
  const char* output;   // extension of the file it writes
  int open_input;       // the step that opens the input
  int open_output;      // the step that opens the output
  int copy_line;        // the step that writes a line that is neither an index line nor wrapped
  const char* fixture;  // a sample input
  const char* result;   // what the program makes of it
};

inline constexpr Program kPlexmer = {"Plexmer",
                                     PLEXMER_PATH,
                                     ".wk2",
                                     ".wk3",
                                     27,
                                     28,
                                     34,
                                     MERGE_FIXTURES "/worked.wk2",
                                     MERGE_FIXTURES "/worked.wk3"};
inline constexpr Program kOstrand = {"Ostrand",
                                     OSTRAND_PATH,
                                     ".wk3",
                                     ".fyx",
                                     24,
                                     25,
                                     91,
                                     FINISH_DATA "/worked.wk3",
                                     FINISH_DATA "/worked.fyx"};

inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// `count` distinct lines of `width` bytes that neither program changes, each ended by CR LF.
inline std::string PlainLines(int count, int width) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    std::string line = "% line " + std::to_string(i) + " ";
    line.resize(static_cast<size_t>(width), 'x');
    lines += line + "\r\n";
  }
  return lines;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROGRAMS_H_
