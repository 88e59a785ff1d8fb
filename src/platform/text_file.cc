#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/byte_scan.h"
#include "platform/signals.h"
#include "platform/write_all.h"

namespace platform {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = 26;
constexpr size_t kBlock = 1 << 17;

inline bool EndsLine(char c) { return c == kCr || c == kLf || c == kEndOfFile; }

// First byte in [p, end) that ends a line or the file, or null. The line ends are the only bytes
// up to 26 that text holds often, so one compare finds the candidates and a byte test sorts them.
inline const char* FindLineEnd(const char* p, const char* end) {
  static_assert(kCr <= kEndOfFile && kLf <= kEndOfFile);
  const scan::Lanes top = scan::Splat(kEndOfFile);
  return scan::VisitPicked(
      p, end, [top](scan::Lanes block) { return block <= top; },
      [](const char* c) { return EndsLine(*c); });
}

}  // namespace

class TextFiles::Reader {
 public:
  explicit Reader(std::unique_ptr<ByteFile> file) : file_(std::move(file)), buffer_(kBlock) {}

  // The open's own read of the first byte; a failure there fails the open.
  ErrorCode ReadFirstByte() {
    if (Fill()) return ErrorCode::kNone;
    return error_ == 0 ? ErrorCode::kNone : FromErrno(Operation::kFirstByte, error_);
  }

  FileId Id() const { return file_->Id(); }

  bool AtEnd() {
    // A failing look-ahead is left to the next read, which reports it.
    return !Fill() && error_ == 0;
  }

  ErrorCode ReadLine(std::string& target) {
    // Most lines end inside the block at hand: no read can fail before the line is whole, so it
    // goes to the target at once.
    if (const char* line_end = LineEndInBlock()) {
      target.assign(LineUpTo(line_end));
      PassLineEnd(line_end);
      return ErrorCode::kNone;
    }
    return ReadAcrossBlocks(target);
  }

  ErrorCode ReadLineView(std::string_view& line) {
    // A line that ends inside the block, with a byte behind its end there too, is viewed where it
    // stands: the look-ahead for a pair reads nothing, so the block stays as it is.
    const char* line_end = LineEndInBlock();
    if (line_end != nullptr && line_end + 1 < buffer_.data() + length_) {
      line = LineUpTo(line_end);
      PassLineEnd(line_end);
      return ErrorCode::kNone;
    }
    ErrorCode error = ReadLine(viewed_);
    line = error == ErrorCode::kNone ? std::string_view(viewed_) : std::string_view();
    return error;
  }

 private:
  std::string_view LineUpTo(const char* line_end) const {
    return {buffer_.data() + position_, line_end};
  }

  // The CR or LF that ends the line at position_ when it stands in the block at hand, else null.
  const char* LineEndInBlock() const {
    if (ended_ || position_ == length_) return nullptr;
    const char* line_end = FindLineEnd(buffer_.data() + position_, buffer_.data() + length_);
    return line_end != nullptr && *line_end != kEndOfFile ? line_end : nullptr;
  }

  // Goes past `line_end`, the CR or LF at the end of a line in the block, and past the other one
  // of the pair when it comes next. The look-ahead may read a block, but never fails the line: a
  // failed read is left to the next call, and the pair to the next read that works.
  void PassLineEnd(const char* line_end) {
    const char pair = *line_end == kCr ? kLf : kCr;
    position_ = static_cast<size_t>(line_end - buffer_.data()) + 1;
    if (Fill()) {
      if (buffer_[position_] == pair) ++position_;
    } else if (error_ != 0) {
      pair_due_ = pair;
    }
  }

  // A line that does not end in the block at hand, gathered block by block; the target changes
  // only once the line is whole.
  ErrorCode ReadAcrossBlocks(std::string& target) {
    scratch_.clear();
    bool any = false;
    for (bool first = true;; first = false) {
      // A line may never end (a device that gives bytes for ever): a stop ends it between blocks.
      if (!first && StopSignal() != 0) return FromErrno(Operation::kRead, EINTR);
      if (!Fill()) {
        if (error_ != 0) return FromErrno(Operation::kRead, error_);
        if (!any) {
          target.clear();
          return ErrorCode::kPastEnd;
        }
        break;
      }
      const char* begin = buffer_.data() + position_;
      const char* end = buffer_.data() + length_;
      const char* line_end = FindLineEnd(begin, end);
      const char* text_end = line_end == nullptr ? end : line_end;
      scratch_.append(begin, text_end);
      position_ += text_end - begin;
      if (text_end != begin) any = true;
      if (line_end == nullptr || *line_end == kEndOfFile) continue;  // Fill() meets the byte 26
      PassLineEnd(line_end);
      break;
    }
    std::swap(target, scratch_);
    return ErrorCode::kNone;
  }

  // Makes a byte available at position_; false at the end of the input or on a failed read
  // (error_ then holds its errno). A byte 26 is the end: nothing behind it is ever read.
  bool Fill() {
    error_ = 0;
    if (ended_) return false;
    if (position_ == length_ && !ReadBlock()) return false;
    if (buffer_[position_] == kEndOfFile) ended_ = true;
    return !ended_;
  }

  // Reads the next block that has a byte to give; false at the end of the input or on a failed
  // read, as for Fill.
  bool ReadBlock() {
    do {
      ssize_t got;
      do {
        got = file_->Read(buffer_.data(), buffer_.size());
      } while (got < 0 && RetryAfter(static_cast<int>(-got)));
      if (got < 0) {
        error_ = static_cast<int>(-got);
        return false;
      }
      if (got == 0) return false;
      position_ = 0;
      length_ = static_cast<size_t>(got);
      // The first byte may be the second of a line end whose look-ahead failed.
      if (pair_due_ != 0 && buffer_[0] == pair_due_) position_ = 1;
      pair_due_ = 0;
    } while (position_ == length_);
    return true;
  }

  std::unique_ptr<ByteFile> file_;
  std::vector<char> buffer_;
  size_t position_ = 0;
  size_t length_ = 0;
  bool ended_ = false;
  int error_ = 0;
  char pair_due_ = 0;  // the CR or LF that a failed look-ahead could not pass yet
  std::string scratch_;
  std::string viewed_;  // what ReadLineView gives when the line is not whole in the block
};

class TextFiles::Writer {
 public:
  explicit Writer(std::unique_ptr<ByteFile> file) : file_(std::move(file)) {}

  FileId Id() const { return file_->Id(); }

  // Makes the file this run's own and cuts it to length 0; on failure it is left as it was.
  ErrorCode LockAndCut() {
    int locked = file_->Lock(LockMode::kExclusive);
    if (locked == -EWOULDBLOCK) return ErrorCode::kPermissionDenied;
    // A file system without locks still takes the file; a device cannot be cut, nor needs to be.
    int cut = file_->CutTo(0);
    if (cut != 0 && cut != -ESPIPE) return FromErrno(Operation::kOpenWrite, -cut);
    return ErrorCode::kNone;
  }

  // A failed write takes back what it wrote of an unfinished line, so that a line stands whole
  // with its line end or not at all, and a Yes goes on at the start of a line.
  ErrorCode Write(std::string_view head, std::string_view tail, bool ends_line) {
    int error = WriteAll(
        [this](std::string_view h, std::string_view t) {
          ssize_t put = file_->Write(h, t);
          if (put > 0) written_ += put;
          return put;
        },
        head, tail);
    if (error != 0) {
      if (written_ != line_start_ && file_->CutTo(line_start_) == 0) written_ = line_start_;
      return FromErrno(Operation::kWrite, error);
    }
    if (ends_line) line_start_ = written_;
    return ErrorCode::kNone;
  }

 private:
  std::unique_ptr<ByteFile> file_;
  off_t written_ = 0;     // the file position: all that was written since the file was cut
  off_t line_start_ = 0;  // where the line being written began
};

TextFiles::TextFiles(FileSystem& system) : system_(system) {}
TextFiles::~TextFiles() = default;

TextFiles::Slot* TextFiles::SlotOf(int number) {
  if (number < kFirst || number > kLast) return nullptr;
  return &slots_[number - kFirst];
}

std::vector<FileId> TextFiles::Inputs() {
  std::vector<FileId> inputs;
  for (const Slot& slot : slots_) {
    if (slot.reader) {
      inputs.push_back(slot.reader->Id());
    } else if (!slot.read_name.empty()) {
      // An input that did not open may still be a file this run can write, and so cut.
      if (auto id = system_.Identify(slot.read_name)) inputs.push_back(*id);
    }
  }
  return inputs;
}

ErrorCode TextFiles::OpenForReading(int number, const std::string& name) {
  Slot* slot = SlotOf(number);
  if (slot == nullptr) return ErrorCode::kBadFileNumber;
  *slot = Slot{};
  slot->read_name = name;
  Opened opened = system_.OpenForReading(name);
  if (!opened.file) return FromErrno(Operation::kOpenRead, opened.error);
  // A file that another run is writing would be read half made. Without locks the run goes on.
  if (opened.file->Lock(LockMode::kShared) == -EWOULDBLOCK) return ErrorCode::kPermissionDenied;
  auto reader = std::make_unique<Reader>(std::move(opened.file));
  ErrorCode error = reader->ReadFirstByte();
  if (error == ErrorCode::kNone) slot->reader = std::move(reader);
  return error;
}

ErrorCode TextFiles::OpenForWriting(int number, const std::string& name) {
  Slot* slot = SlotOf(number);
  if (slot == nullptr) return ErrorCode::kBadFileNumber;
  *slot = Slot{};
  // Writing the file that is being read would cut the input away and read back the output. The
  // inputs are looked up before this open, which may make the file an unopened name leads to.
  std::vector<FileId> inputs = Inputs();
  Opened opened = system_.OpenForWriting(name);
  if (!opened.file) return FromErrno(Operation::kOpenWrite, opened.error);
  auto writer = std::make_unique<Writer>(std::move(opened.file));
  if (std::ranges::find(inputs, writer->Id()) != inputs.end()) return ErrorCode::kPermissionDenied;
  ErrorCode error = writer->LockAndCut();
  if (error == ErrorCode::kNone) slot->writer = std::move(writer);
  return error;
}

ErrorCode TextFiles::AtEnd(int number, bool& at_end) {
  at_end = false;
  Slot* slot = SlotOf(number);
  if (slot == nullptr || !slot->reader) return ErrorCode::kBadFileNumber;
  at_end = slot->reader->AtEnd();
  return ErrorCode::kNone;
}

ErrorCode TextFiles::ReadLine(int number, std::string& target) {
  Slot* slot = SlotOf(number);
  if (slot == nullptr || !slot->reader) return ErrorCode::kBadFileNumber;
  return slot->reader->ReadLine(target);
}

ErrorCode TextFiles::ReadLineView(int number, std::string_view& line) {
  line = {};
  Slot* slot = SlotOf(number);
  if (slot == nullptr || !slot->reader) return ErrorCode::kBadFileNumber;
  return slot->reader->ReadLineView(line);
}

ErrorCode TextFiles::WriteLine(int number, std::string_view text) {
  Slot* slot = SlotOf(number);
  if (slot == nullptr || !slot->writer) return ErrorCode::kBadFileNumber;
  return slot->writer->Write(text, "\r\n", true);
}

ErrorCode TextFiles::WriteText(int number, std::string_view text) {
  Slot* slot = SlotOf(number);
  if (slot == nullptr || !slot->writer) return ErrorCode::kBadFileNumber;
  return slot->writer->Write(text, {}, false);
}

}  // namespace platform
