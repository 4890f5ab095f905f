// LPT1 on the host: a file appended to, or a named pipe to a print command.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "dos/error.h"
#include "dos/host_services.h"

namespace dos {

namespace {

// Writes all bytes with SIGPIPE held back, so a pipe whose reader went away is an error
// to report, not the end of the program.
bool WriteAll(int fd, std::string_view bytes) {
  sigset_t pipe_set, old;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_set, &old);
  bool ok = true;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (!ok && errno == EPIPE) {
    timespec zero{};
    sigtimedwait(&pipe_set, nullptr, &zero);  // take the SIGPIPE this write raised
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

}  // namespace

std::filesystem::path PrinterPath(const std::filesystem::path& cwd) {
  const char* env = std::getenv("JEXFORGE_PRINTER");
  if (env && *env) return std::filesystem::absolute(env);
  return cwd / "LPT1.PRN";
}

DevicePrinter::~DevicePrinter() {
  if (fd_ >= 0) ::close(fd_);
}

void DevicePrinter::write(std::string_view bytes) {
  if (fd_ < 0) {
    // Non-blocking open: a pipe with no reader fails at once instead of hanging.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) throw Error(kDeviceFault);
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  if (!WriteAll(fd_, bytes)) {
    ::close(fd_);
    fd_ = -1;
    throw Error(kDeviceFault);
  }
}

}  // namespace dos
