// The guard's thread: waits for a signal (a handler writes its number to the guard's pipe)
// or the time limit, asks the run to stop, and gives it a moment before ending the
// process itself. The signals' dispositions go back as they were when the guard ends; the
// signal mask is left alone, so programs the run starts get the usual signals.
#include "tools/run_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace jex::tools {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Written by the guard itself when the play is over, to end the wait at once.
constexpr unsigned char kWake = 0;

// The write end of the running guard's pipe: a signal handler can reach nothing else.
std::atomic<int> signal_pipe{-1};

void OnSignal(int sig) {
  const int fd = signal_pipe.load();
  const auto byte = static_cast<unsigned char>(sig);
  if (fd >= 0) (void)!::write(fd, &byte, 1);
}

std::string SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(sig);
  }
}

}  // namespace

RunGuard::RunGuard(double timeout_seconds, std::function<void(const std::string&)> emergency)
    : emergency_(std::move(emergency)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) pipe_[0] = pipe_[1] = -1;
  signal_pipe = pipe_[1];
  struct sigaction on {};
  on.sa_handler = OnSignal;
  sigemptyset(&on.sa_mask);
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &on, &saved_[i]);
  watcher_ = std::thread([this, timeout_seconds] { watch(timeout_seconds); });
}

RunGuard::~RunGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  finished_.notify_all();
  if (pipe_[1] >= 0) (void)!::write(pipe_[1], &kWake, 1);
  watcher_.join();
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &saved_[i], nullptr);
  signal_pipe = -1;
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

std::string RunGuard::reason() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reason_;
}

int RunGuard::exit_status() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

void RunGuard::watch(double timeout_seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeout_seconds);
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (done_) return;
    }
    pollfd p{pipe_[0], POLLIN, 0};
    unsigned char sig = kWake;
    if (::poll(&p, 1, 100) == 1 && ::read(pipe_[0], &sig, 1) != 1) sig = kWake;
    std::string why;
    int status = 0;
    if (sig != kWake) {
      why = SignalName(sig);
      status = 128 + sig;
    } else if (timeout_seconds > 0 && Clock::now() >= deadline) {
      why = "timeout";
      status = 2;
    } else {
      continue;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    reason_ = why;
    status_ = status;
    stop_ = true;
    const auto grace = std::chrono::duration<double>(kGraceSeconds);
    if (finished_.wait_for(lock, grace, [this] { return done_; })) return;
    lock.unlock();
    emergency_(why);
    std::_Exit(status);
  }
}

}  // namespace jex::tools
