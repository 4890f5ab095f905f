// Ends a play from outside, so that a hang can be looked at: SIGINT, SIGTERM or SIGHUP (as
// `timeout` and Ctrl-C send them), or a time limit. The run is asked to stop where it is;
// one that does not stop soon is shown by `emergency` and the process ends there.
#pragma once

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace jex::tools {

class RunGuard {
 public:
  // How long a run asked to stop may take before `emergency` shows it and the process ends.
  static constexpr double kGraceSeconds = 2;

  // `timeout_seconds` <= 0: no time limit. `emergency(reason)` runs on the guard's thread.
  RunGuard(double timeout_seconds, std::function<void(const std::string&)> emergency);
  ~RunGuard();
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

  const std::atomic<bool>& stop() const { return stop_; }
  // What stopped the run ("SIGTERM", "SIGINT", "SIGHUP", "timeout"), or "" when nothing did.
  std::string reason() const;
  // The exit status that says so: 2 for the time limit, 128 + the signal's number.
  int exit_status() const;

 private:
  void watch(double timeout_seconds);
  std::function<void(const std::string&)> emergency_;
  int pipe_[2] = {-1, -1};             // the signal handler writes to [1]
  struct sigaction saved_[3] {};       // SIGINT's, SIGTERM's and SIGHUP's before the guard
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;     // the play returned (under mutex_)
  std::string reason_;    // under mutex_
  int status_ = 0;        // under mutex_
  std::thread watcher_;
};

}  // namespace jex::tools
