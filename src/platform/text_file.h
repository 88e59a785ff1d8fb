// Sequential text files by number, with the line rules both programs rely on. Every call returns
// the error it raised (kNone on success) and leaves what the contract says after a failure.
#ifndef PLATFORM_TEXT_FILE_H_
#define PLATFORM_TEXT_FILE_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_file.h"
#include "platform/error_code.h"

namespace platform {

class TextFiles {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 2;

  explicit TextFiles(FileSystem& system);
  ~TextFiles();
  TextFiles(const TextFiles&) = delete;
  TextFiles& operator=(const TextFiles&) = delete;

  // Opens an existing file and reads its first block; on any failure the number stays closed for
  // the rest of the run. A first byte 26 puts the file at its end.
  ErrorCode OpenForReading(int number, const std::string& name);
  // Creates the file or cuts it to length 0; on failure the number stays closed.
  ErrorCode OpenForWriting(int number, const std::string& name);

  // `at_end` is true as soon as no further line is left; false after an error.
  ErrorCode AtEnd(int number, bool& at_end);
  // Replaces `target` by the next line, without its line end (CR, LF, CR LF or LF CR). Past the
  // end: kPastEnd and `target` empty. After any other error `target` keeps its value and the
  // bytes of the line read before the failure are lost.
  ErrorCode ReadLine(int number, std::string& target);
  // Writes `text` and then CR LF. When the text fails nothing of the line end is written; when
  // only the line end fails the text stands without it.
  ErrorCode WriteLine(int number, std::string_view text);
  // Writes `text` without a line end.
  ErrorCode WriteText(int number, std::string_view text);

 private:
  class Reader;
  class Writer;
  struct Slot {
    std::unique_ptr<Reader> reader;
    std::unique_ptr<Writer> writer;
  };
  Slot* Find(int number);

  FileSystem& system_;
  Slot slots_[kLast - kFirst + 1];
};

}  // namespace platform

#endif  // PLATFORM_TEXT_FILE_H_
