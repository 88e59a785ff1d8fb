/*
 * Keeps files as strings in a map and hands out open files that read and change those strings
 * directly. Contents, call counters, planned faults, disk space and locks belong to the file
 * system and are shared by all its open files, while an open file has just its own offset and the
 * lock it took. Links are resolved once, at the open.
 */
#include "support/fake_file_system.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace testing_support {

namespace {

// Holds a reference to its file system, which must therefore outlive it.
class FakeFile : public platform::ByteFile {
 public:
  FakeFile(FakeFileSystem& system, std::string name) : system_(system), name_(std::move(name)) {}
  ~FakeFile() override {
    if (!held_) return;
    if (*held_ == platform::LockMode::kExclusive) {
      system_.locked.erase(name_);
    } else {
      // Erases one entry through its iterator; erasing by name would drop the locks of all other
      // readers too.
      system_.read_locked.erase(system_.read_locked.find(name_));
    }
  }

  ssize_t Read(char* buffer, size_t size) override {
    // An interrupted call is not counted, so `fail_read_at` keeps its meaning whatever
    // `eintr_reads` is.
    if (system_.eintr_reads > 0) {
      --system_.eintr_reads;
      return -EINTR;
    }
    // With `fail_read_at` 3 and `failing_reads` 2, calls 3 and 4 give 0 and 1 here and fail; call
    // 5 gives 2 and reads.
    const int failing = ++system_.read_calls - system_.fail_read_at;
    if (system_.fail_read_at != 0 && failing >= 0 && failing < system_.failing_reads) {
      return -system_.read_error;
    }
    const std::string& bytes = system_.files[name_];
    if (system_.read_block != 0 && size > system_.read_block) size = system_.read_block;
    // Another open file may have cut the contents below this offset; the subtraction after this
    // test would then wrap around.
    if (offset_ >= bytes.size()) return 0;
    size_t count = std::min(size, bytes.size() - offset_);
    std::memcpy(buffer, bytes.data() + offset_, count);
    offset_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t Write(std::string_view head, std::string_view tail) override {
    if (system_.eintr_writes > 0) {
      --system_.eintr_writes;
      return -EINTR;
    }
    // Counting starts at 1, so a `fail_write_at` of 0 matches no call.
    if (++system_.write_calls == system_.fail_write_at) return -system_.write_error;
    std::string data = std::string(head) + std::string(tail);
    size_t count = data.size();
    if (system_.write_block != 0 && count > system_.write_block) count = system_.write_block;
    if (system_.disk_space >= 0) {
      if (system_.disk_space == 0) return -ENOSPC;
      // With 10 bytes free, a write of 16 takes 10 and the next gets ENOSPC.
      if (count > static_cast<size_t>(system_.disk_space)) count = system_.disk_space;
      system_.disk_space -= static_cast<long>(count);
    }
    std::string& bytes = system_.files[name_];
    if (bytes.size() < offset_ + count) bytes.resize(offset_ + count);
    bytes.replace(offset_, count, data, 0, count);
    offset_ += count;
    return static_cast<ssize_t>(count);
  }

  platform::FileId Id() const override { return system_.IdOf(name_); }

  int Lock(platform::LockMode mode) override {
    // A second Lock keeps the first mode. A device reports success without setting `held_`, so its
    // destructor releases nothing; both answers come ahead of `lock_error`.
    if (held_ || system_.devices.count(name_) != 0) return 0;
    if (system_.lock_error != 0) return -system_.lock_error;
    bool exclusive = mode == platform::LockMode::kExclusive;
    // An exclusive holder shuts out everyone, shared holders only an exclusive request. A conflict
    // is reported at once, without waiting.
    if (system_.locked.count(name_) != 0 || (exclusive && system_.read_locked.count(name_) != 0)) {
      return -EWOULDBLOCK;
    }
    if (exclusive) {
      system_.locked.insert(name_);
    } else {
      system_.read_locked.insert(name_);
    }
    held_ = mode;
    return 0;
  }

  int CutTo(off_t length) override {
    if (system_.devices.count(name_) != 0) return -ESPIPE;
    std::string& bytes = system_.files[name_];
    size_t kept = std::min(bytes.size(), static_cast<size_t>(length));
    // Cutting 100 bytes to 30 gives 70 back; lengthening gives back none.
    if (system_.disk_space >= 0) system_.disk_space += static_cast<long>(bytes.size() - kept);
    bytes.resize(static_cast<size_t>(length));
    // The next write goes on from the new end.
    offset_ = static_cast<size_t>(length);
    return 0;
  }

 private:
  FakeFileSystem& system_;
  std::string name_;
  size_t offset_ = 0;  // where the next read or write goes
  std::optional<platform::LockMode> held_;
};

}  // namespace

// Follows one link only: a link to another link's name stops at that name.
std::string FakeFileSystem::Resolve(const std::string& name) const {
  auto link = links.find(name);
  return link == links.end() ? name : link->second;
}

platform::FileId FakeFileSystem::IdOf(const std::string& file) const {
  auto id = ids.find(file);
  if (id != ids.end()) return id->second;
  return {0, static_cast<unsigned long long>(std::hash<std::string>{}(file))};
}

platform::Opened FakeFileSystem::OpenForReading(const std::string& name) {
  // Looked up by the name as given, before links, so one name of a file can fail while another
  // opens.
  if (auto error = open_errors.find(name); error != open_errors.end()) {
    return {nullptr, error->second};
  }
  std::string file = Resolve(name);
  if (files.find(file) == files.end()) return {nullptr, ENOENT};
  return {std::make_unique<FakeFile>(*this, file), 0};
}

platform::Opened FakeFileSystem::OpenForWriting(const std::string& name) {
  if (auto error = open_errors.find(name); error != open_errors.end()) {
    return {nullptr, error->second};
  }
  std::string file = Resolve(name);
  files[file];  // made when missing; what it holds stays until it is cut
  return {std::make_unique<FakeFile>(*this, file), 0};
}

// Ignores `open_errors`: a name that can't be opened can still be identified.
std::optional<platform::FileId> FakeFileSystem::Identify(const std::string& name) {
  std::string file = Resolve(name);
  if (files.find(file) == files.end()) return std::nullopt;
  return IdOf(file);
}

}  // namespace testing_support
