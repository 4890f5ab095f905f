// The mailbox file: the BIOS inter-application area kept in the user's runtime directory,
// which, like the BIOS area, is gone after a reboot; one file per working directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "dos/error.h"
#include "dos/host_services.h"

namespace dos {

std::string MailboxFileName(const std::filesystem::path& cwd) {
  // FNV-1a of the absolute path: a short name that stays the same for the directory.
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::weakly_canonical(cwd, ec);
  if (ec) abs = cwd;
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : abs.string()) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("mailbox-") + hex;
}

std::array<uint8_t, 16> FileMailbox::read() const {
  std::array<uint8_t, 16> bytes{};
  if (!RuntimeDirectoryProblem(dir_).empty()) return bytes;
  int fd = ::open((dir_ / name_).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
  int fd = ::open((dir_ / name_).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw Error(kPathFileAccessError);
  bool ok = ::fchmod(fd, 0600) == 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == 16 &&
            ::ftruncate(fd, 16) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) throw Error(kDeviceIOError);
}

}  // namespace dos
