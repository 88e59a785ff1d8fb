// An in-memory file system with a fault plan, in place of the real one under the line rules.
#ifndef TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_
#define TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/byte_file.h"

namespace testing_support {

class FakeFileSystem : public platform::FileSystem {
 public:
  // Contents by name; writes land here at once.
  std::map<std::string, std::string> files;
  // errno for opening a name, in place of the open.
  std::map<std::string, int> open_errors;
  // Names that lead to another file (a hard or symbolic link): name -> the file's own name.
  std::map<std::string, std::string> links;
  // Which file a name's own file is, as a device and inode; without an entry, device 0 and a
  // number of the name's own. Two names of one id are one file, as hard links are.
  std::map<std::string, platform::FileId> ids;
  // Files whose exclusive lock is held, by another run or by an open file of this one.
  std::set<std::string> locked;
  // Files whose shared lock is held, once for each holder.
  std::multiset<std::string> read_locked;
  // errno that every Lock returns in place of locking, when not 0: a file system without locks.
  int lock_error = 0;
  // Files that are a pipe or a device: they keep every byte written and take no lock.
  std::set<std::string> devices;

  // Read calls are counted over all files from 1. Call `fail_read_at` returns -`read_error`, and
  // so do the calls behind it up to `failing_reads` in all.
  int fail_read_at = 0;
  int failing_reads = 1;
  int read_error = 5;  // EIO
  // Each read call first returns -EINTR this many times in all.
  int eintr_reads = 0;
  // Largest block a read returns; 0 for as much as asked.
  size_t read_block = 0;

  // Write calls are counted over all files from 1. Call `fail_write_at` returns -`write_error`.
  int fail_write_at = 0;
  int write_error = 5;
  // Bytes that fit on the disk over all files; -1 for no limit. Once it is full a write is short
  // and the next one fails with ENOSPC; cutting a file back frees its bytes.
  long disk_space = -1;
  // Write calls first return -EINTR this many times in all.
  int eintr_writes = 0;
  // Largest count a write call takes; 0 for all of it.
  size_t write_block = 0;

  int read_calls = 0;
  int write_calls = 0;

  // The name a file is kept under, behind its links.
  std::string Resolve(const std::string& name) const;
  // The id of the file kept under `file`.
  platform::FileId IdOf(const std::string& file) const;

  platform::Opened OpenForReading(const std::string& name) override;
  platform::Opened OpenForWriting(const std::string& name) override;
  std::optional<platform::FileId> Identify(const std::string& name) override;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_
