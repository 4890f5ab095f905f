// The mailbox file: the BIOS inter-application area kept in the user's runtime directory,
// which, like the BIOS area, is gone after a reboot.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "dos/error.h"
#include "dos/host_services.h"

namespace dos {

std::filesystem::path RuntimeDirectory() {
  // A runtime directory that is named but not there (a session without one) is passed by.
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (xdg && xdg[0] == '/' && std::filesystem::is_directory(xdg, ec))
    return std::filesystem::path(xdg) / "jexforge";
  return "/tmp/jexforge-" + std::to_string(getuid());
}

bool EnsureRuntimeDirectory(const std::filesystem::path& dir) {
  ::mkdir(dir.c_str(), 0700);
  struct stat st {};
  // Someone else's directory (or a link planted in /tmp) is not used.
  return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 0077) == 0;
}

std::array<uint8_t, 16> FileMailbox::read() const {
  std::array<uint8_t, 16> bytes{};
  struct stat st {};
  if (::lstat(dir_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return bytes;
  int fd = ::open((dir_ / "mailbox").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return bytes;
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return bytes;
}

void FileMailbox::write(const std::array<uint8_t, 16>& bytes) {
  if (!EnsureRuntimeDirectory(dir_)) throw Error(kPathFileAccessError);
  int fd = ::open((dir_ / "mailbox").c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw Error(kPathFileAccessError);
  bool ok = ::fchmod(fd, 0600) == 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == 16 &&
            ::ftruncate(fd, 16) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) throw Error(kDeviceIOError);
}

}  // namespace dos
