// Advisory locks on the files a program writes, so that two copies of the suite started in
// one directory do not write the same definition file at once. A lock is an flock on the
// host file, held while the program that took it runs; the programs of one machine (a
// chain that runs in one process) share their locks, so a program handed over to in the
// same process takes a file its caller held.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace dos {

class FileSystem;

class FileLocks {
 public:
  explicit FileLocks(FileSystem& fs) : fs_(fs) {}
  ~FileLocks();
  FileLocks(const FileLocks&) = delete;
  FileLocks& operator=(const FileLocks&) = delete;

  // Takes the lock of an existing file, or finds it already held by this machine: true.
  // False when another process holds it. A file that is missing or cannot be opened has
  // nothing to guard yet: true, with nothing held.
  bool lock(std::string_view dos_name);

  // How many locks are held; releases those taken after the count was `mark`.
  size_t held() const { return held_.size(); }
  void release_from(size_t mark);

 private:
  struct Held {
    int fd;
    dev_t dev;
    ino_t ino;
  };
  FileSystem& fs_;
  std::vector<Held> held_;
};

}  // namespace dos
