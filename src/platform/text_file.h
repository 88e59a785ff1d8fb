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

  // Opens an existing file, shares its lock with other readers until it is closed, and reads its
  // first block; a file that another run writes gives kPermissionDenied and nothing is read. On
  // any failure the number stays closed for the rest of the run. A first byte 26 puts the file
  // at its end.
  ErrorCode OpenForReading(int number, const std::string& name);
  // Creates the file or cuts it to length 0, and holds its lock until it is closed. A file that
  // another number reads or was asked to read (through any link), or that another run reads or
  // writes, gives kPermissionDenied and is left as it was. On failure the number stays closed.
  ErrorCode OpenForWriting(int number, const std::string& name);

  // `at_end` is true as soon as no further line is left; false after an error.
  ErrorCode AtEnd(int number, bool& at_end);
  // Replaces `target` by the next line, without its line end (CR, LF, CR LF or LF CR). Past the
  // end: kPastEnd and `target` empty. After any other error `target` keeps its value and the
  // bytes of the line read before the failure are lost. A stop pending between two blocks of
  // one line fails the read.
  ErrorCode ReadLine(int number, std::string& target);
  // ReadLine without the copy: `line` views the next line until the next call for `number`.
  // Past the end: kPastEnd and `line` empty; after any other error `line` is empty too.
  ErrorCode ReadLineView(int number, std::string_view& line);
  // Writes `text` and then CR LF. When any part fails, a regular file is cut back to where the
  // line began (the texts of WriteText since the last line end included), so it holds whole lines
  // only; a pipe or device keeps what it was sent.
  ErrorCode WriteLine(int number, std::string_view text);
  // Writes `text` without a line end: the start of a line that WriteLine ends.
  ErrorCode WriteText(int number, std::string_view text);

 private:
  class Reader;
  class Writer;
  struct Slot {
    std::unique_ptr<Reader> reader;
    std::unique_ptr<Writer> writer;
    std::string read_name;  // what OpenForReading was last asked to open, even when it failed
  };
  Slot* SlotOf(int number);
  // The files that the numbers read, or that the names they were asked to read name now.
  std::vector<FileId> Inputs();

  FileSystem& system_;
  Slot slots_[kLast - kFirst + 1];
};

}  // namespace platform

#endif  // PLATFORM_TEXT_FILE_H_
