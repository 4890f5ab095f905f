// The terminal machine's keyboard, clock, speaker and launcher, all over one curses session.
#pragma once

#include <filesystem>
#include <memory>

#include "dos/host_services.h"
#include "dos/services.h"
#include "dos/terminal_session.h"

namespace dos {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(std::shared_ptr<TerminalSession> s) : session_(std::move(s)) {}
  std::string inkey() override {
    if (ahead_.empty()) return session_->poll();
    std::string k = ahead_.front();
    ahead_.erase(ahead_.begin());
    return k;
  }
  // The keys the terminal has for us now, read ahead and kept in order.
  std::vector<std::string> waiting() override {
    for (std::string k = session_->poll(); !k.empty() && ahead_.size() < 16; k = session_->poll()) ahead_.push_back(k);
    return ahead_;
  }
  void discard_waiting() override {
    waiting();
    ahead_.clear();
  }

 private:
  std::shared_ptr<TerminalSession> session_;
  std::vector<std::string> ahead_;  // keys read by waiting() and not yet taken
};

// Real time; a wait shows the screen first.
class TerminalClock : public RealClock {
 public:
  explicit TerminalClock(std::shared_ptr<TerminalSession> s) : session_(std::move(s)) {}
  void wait(double seconds) override {
    session_->present();
    RealClock::wait(seconds);
  }

 private:
  std::shared_ptr<TerminalSession> session_;
};

// The terminal bell stands for the speaker: BEEP rings it, and so does a tone that has
// both a frequency and a duration (a tone of duration 0 is silent, as on the PC).
class TerminalSpeaker : public Speaker {
 public:
  explicit TerminalSpeaker(std::shared_ptr<TerminalSession> s) : session_(std::move(s)) {}
  void tone(double frequency, double ticks) override {
    if (frequency > 0 && ticks > 0) session_->beep();
  }
  void beep() override { session_->beep(); }

 private:
  std::shared_ptr<TerminalSession> session_;
};

// Runs a command as a child `jexsh /C command` from the program directory, with the
// terminal lent to it; without jexsh, "Bad command or file name".
class TerminalLauncher : public Launcher {
 public:
  TerminalLauncher(std::shared_ptr<TerminalSession> s, std::filesystem::path program_dir)
      : session_(std::move(s)), program_dir_(std::move(program_dir)) {}
  int shell(Machine& m, const std::string& command) override;

 private:
  std::shared_ptr<TerminalSession> session_;
  std::filesystem::path program_dir_;
};

}  // namespace dos
