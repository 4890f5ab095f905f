// The lock table of one machine: flock on an open descriptor of each locked file, closed
// on exec (a hand-over that replaces the process ends the program that held them).
#include "dos/file_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dos/error.h"
#include "dos/filesystem.h"

namespace dos {

FileLocks::~FileLocks() { release_from(0); }

bool FileLocks::lock(std::string_view dos_name) {
  std::filesystem::path host;
  try {
    host = fs_.resolve(dos_name);
  } catch (const Error&) {
    return true;
  }
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return true;
  }
  for (const Held& h : held_)
    if (h.dev == st.st_dev && h.ino == st.st_ino) {
      ::close(fd);
      return true;
    }
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return !busy;
  }
  held_.push_back({fd, st.st_dev, st.st_ino});
  return true;
}

void FileLocks::release_from(size_t mark) {
  while (held_.size() > mark) {
    ::close(held_.back().fd);  // closing the only descriptor releases the flock
    held_.pop_back();
  }
}

}  // namespace dos
