#include "platform/text_file.h"

#include <cerrno>
#include <utility>

#include "platform/byte_scan.h"

namespace platform {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = 26;
constexpr size_t kBlock = 1 << 17;

inline bool Stops(char c) { return c == kCr || c == kLf || c == kEndOfFile; }

// First byte in [p, end) that ends a line or the file, or `end`.
const char* FindStop(const char* p, const char* end) {
  const scan::Lanes cr = scan::Splat(kCr), lf = scan::Splat(kLf), eof = scan::Splat(kEndOfFile);
  for (; end - p >= scan::kWidth; p += scan::kWidth) {
    scan::Lanes lanes = scan::Load(p);
    int lane = scan::FirstLane((lanes == cr) | (lanes == lf) | (lanes == eof));
    if (lane < scan::kWidth) return p + lane;
  }
  while (p < end && !Stops(*p)) ++p;
  return p;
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

  bool AtEnd() {
    // A failing look-ahead is left to the next read, which reports it.
    return !Fill() && error_ == 0;
  }

  ErrorCode ReadLine(std::string& target) {
    // Most lines end inside the block at hand: no read can fail before the line is whole, so it
    // goes to the target at once. The look-ahead for a pair may read, but never fails a line.
    if (!ended_ && position_ < length_) {
      const char* begin = buffer_.data() + position_;
      const char* end = buffer_.data() + length_;
      const char* stop = FindStop(begin, end);
      if (stop != end && *stop != kEndOfFile) {
        target.assign(begin, stop);
        position_ += stop - begin + 1;
        char pair = *stop == kCr ? kLf : kCr;
        if (Fill() && buffer_[position_] == pair) ++position_;
        return ErrorCode::kNone;
      }
    }
    scratch_.clear();
    bool any = false;
    for (;;) {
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
      const char* stop = FindStop(begin, end);
      scratch_.append(begin, stop);
      position_ += stop - begin;
      if (stop != begin) any = true;
      if (stop == end || *stop == kEndOfFile) continue;  // Fill() meets the byte 26
      ++position_;
      char pair = *stop == kCr ? kLf : kCr;
      if (Fill() && buffer_[position_] == pair) ++position_;
      break;
    }
    std::swap(target, scratch_);
    return ErrorCode::kNone;
  }

 private:
  // Makes a byte available at position_; false at the end of the input or on a failed read
  // (error_ then holds its errno). A byte 26 is the end: nothing behind it is ever read.
  bool Fill() {
    error_ = 0;
    if (ended_) return false;
    if (position_ == length_) {
      ssize_t got;
      do {
        got = file_->Read(buffer_.data(), buffer_.size());
      } while (got == -EINTR);
      if (got < 0) {
        error_ = static_cast<int>(-got);
        return false;
      }
      if (got == 0) return false;
      position_ = 0;
      length_ = static_cast<size_t>(got);
    }
    if (buffer_[position_] == kEndOfFile) ended_ = true;
    return !ended_;
  }

  std::unique_ptr<ByteFile> file_;
  std::vector<char> buffer_;
  size_t position_ = 0;
  size_t length_ = 0;
  bool ended_ = false;
  int error_ = 0;
  std::string scratch_;
};

class TextFiles::Writer {
 public:
  explicit Writer(std::unique_ptr<ByteFile> file) : file_(std::move(file)) {}

  ErrorCode Write(std::string_view head, std::string_view tail) {
    while (!head.empty() || !tail.empty()) {
      ssize_t put = file_->Write(head, tail);
      if (put == -EINTR) continue;
      if (put < 0) return FromErrno(Operation::kWrite, static_cast<int>(-put));
      if (put == 0) return ErrorCode::kAccessError;
      size_t done = static_cast<size_t>(put);
      size_t from_head = done < head.size() ? done : head.size();
      head.remove_prefix(from_head);
      tail.remove_prefix(done - from_head);
    }
    return ErrorCode::kNone;
  }

 private:
  std::unique_ptr<ByteFile> file_;
};

TextFiles::TextFiles(FileSystem& system) : system_(system) {}
TextFiles::~TextFiles() = default;

TextFiles::Slot* TextFiles::Find(int number) {
  if (number < kFirst || number > kLast) return nullptr;
  return &slots_[number - kFirst];
}

ErrorCode TextFiles::OpenForReading(int number, const std::string& name) {
  Slot* slot = Find(number);
  if (slot == nullptr) return ErrorCode::kBadFileNumber;
  *slot = Slot{};
  Opened opened = system_.OpenForReading(name);
  if (!opened.file) return FromErrno(Operation::kOpenRead, opened.error);
  auto reader = std::make_unique<Reader>(std::move(opened.file));
  ErrorCode error = reader->ReadFirstByte();
  if (error == ErrorCode::kNone) slot->reader = std::move(reader);
  return error;
}

ErrorCode TextFiles::OpenForWriting(int number, const std::string& name) {
  Slot* slot = Find(number);
  if (slot == nullptr) return ErrorCode::kBadFileNumber;
  *slot = Slot{};
  Opened opened = system_.OpenForWriting(name);
  if (!opened.file) return FromErrno(Operation::kOpenWrite, opened.error);
  slot->writer = std::make_unique<Writer>(std::move(opened.file));
  return ErrorCode::kNone;
}

ErrorCode TextFiles::AtEnd(int number, bool& at_end) {
  at_end = false;
  Slot* slot = Find(number);
  if (slot == nullptr || !slot->reader) return ErrorCode::kBadFileNumber;
  at_end = slot->reader->AtEnd();
  return ErrorCode::kNone;
}

ErrorCode TextFiles::ReadLine(int number, std::string& target) {
  Slot* slot = Find(number);
  if (slot == nullptr || !slot->reader) return ErrorCode::kBadFileNumber;
  return slot->reader->ReadLine(target);
}

ErrorCode TextFiles::WriteLine(int number, std::string_view text) {
  Slot* slot = Find(number);
  if (slot == nullptr || !slot->writer) return ErrorCode::kBadFileNumber;
  return slot->writer->Write(text, "\r\n");
}

ErrorCode TextFiles::WriteText(int number, std::string_view text) {
  Slot* slot = Find(number);
  if (slot == nullptr || !slot->writer) return ErrorCode::kBadFileNumber;
  return slot->writer->Write(text, {});
}

}  // namespace platform
