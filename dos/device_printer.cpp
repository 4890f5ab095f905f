// LPT1 on the host: a file appended to, a named pipe, or a print command fed through a pipe.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "dos/error.h"
#include "dos/host_services.h"

namespace dos {

namespace {

// How long a new print command is watched for failing at once, and how long the end of a
// job waits for the command to finish (a spooler returns at once; a slow one is left to
// finish by itself).
constexpr int kStartWatchMs = 100;
constexpr int kEndWaitMs = 5000;
constexpr int kStepMs = 5;

void SleepMs(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Waits up to `ms` for the child to end; true (and reaped, its exit status in `status`)
// when it did.
bool Reaped(int pid, int ms, int& status) {
  for (int waited = 0;; waited += kStepMs) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) return true;
    if (waited >= ms) return false;
    SleepMs(kStepMs);
  }
}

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
  if (env && *env == '|') return env;
  if (env && *env) return std::filesystem::absolute(env);
  return cwd / "LPT1.PRN";
}

DevicePrinter::~DevicePrinter() { end_job(); }

void DevicePrinter::open_device() {
  // Non-blocking open: a pipe with no reader fails at once instead of hanging.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) throw Error(kDeviceFault);
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

// The command reads the pipe; what it prints itself would land on the program's screen,
// so its output goes to /dev/null.
void DevicePrinter::start_command() {
  const std::string line = path_.native().substr(1);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw Error(kDeviceFault);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[0], STDIN_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    signal(SIGPIPE, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(fds[0]);
  if (pid < 0) {
    ::close(fds[1]);
    throw Error(kDeviceFault);
  }
  fd_ = fds[1];
  pid_ = pid;
  // A command that is not there or refuses at once ends before it reads anything.
  int status = 0;
  if (Reaped(pid_, kStartWatchMs, status)) {
    pid_ = -1;
    close_output();
    throw Error(kDeviceFault);
  }
}

bool DevicePrinter::command_running() {
  int status = 0;
  if (pid_ < 0) return false;
  if (!Reaped(pid_, 0, status)) return true;
  pid_ = -1;
  return false;
}

void DevicePrinter::close_output() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void DevicePrinter::write(std::string_view bytes) {
  if (fd_ < 0) command() ? start_command() : open_device();
  // A command that ended in the middle of a job took no more: the printer went away.
  if ((command() && !command_running()) || !WriteAll(fd_, bytes)) {
    close_output();
    if (pid_ >= 0) {
      int status = 0;
      Reaped(pid_, kEndWaitMs, status);
      pid_ = -1;
    }
    throw Error(kDeviceFault);
  }
}

void DevicePrinter::end_job() {
  close_output();
  if (pid_ >= 0) {
    int status = 0;
    Reaped(pid_, kEndWaitMs, status);
    pid_ = -1;
  }
}

}  // namespace dos
