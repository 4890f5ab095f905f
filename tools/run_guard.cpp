// The guard's thread: waits for the signals (blocked in every other thread) or the time
// limit, asks the run to stop, and gives it a moment before ending the process itself.
#include "tools/run_guard.h"

#include <pthread.h>

#include <chrono>
#include <cstdlib>

namespace jex::tools {

namespace {

// Sent by the guard to its own thread when the play is over, to end the wait at once.
constexpr int kWake = SIGUSR2;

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
  sigemptyset(&signals_);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, kWake}) sigaddset(&signals_, sig);
  // Blocked here before the thread starts, so that only the guard's thread takes them.
  pthread_sigmask(SIG_BLOCK, &signals_, &saved_);
  watcher_ = std::thread([this, timeout_seconds] { watch(timeout_seconds); });
}

RunGuard::~RunGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  finished_.notify_all();
  pthread_kill(watcher_.native_handle(), kWake);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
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
    timespec slice{0, 100 * 1000 * 1000};
    const int sig = sigtimedwait(&signals_, nullptr, &slice);
    std::string why;
    int status = 0;
    if (sig == kWake) continue;
    if (sig > 0) {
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
