// The headless machine: keys from a script, the virtual clock, an in-memory mailbox, the
// printer as a file, and an event log of sounds, hand-overs and commands.
#include "dos/headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dos/cp437.h"
#include "dos/host_services.h"
#include "dos/virtual_clock.h"

namespace dos {

namespace {

std::string FormatNumber(double v) {
  char buf[32];
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// What the headless services share: the script, the clock, the log, the mailbox.
struct HeadlessState {
  explicit HeadlessState(const HeadlessConfig& c)
      : clock(c.clock),
        script(ParseKeyScript(c.keys)),
        printer_file(c.printer_file.empty()                    ? std::filesystem::absolute(c.cwd) / "LPT1.PRN"
                     : c.printer_file.native().starts_with('|') ? c.printer_file
                                                                : std::filesystem::absolute(c.printer_file)),
        printer_failures(c.printer_failures),
        stop(c.stop),
        on_event(c.on_event),
        shell(c.shell) {}

  void record(const std::string& e) {
    events.push_back(e);
    if (on_event) on_event(e);
  }

  void check_stop() const {
    if (stop && stop->load(std::memory_order_relaxed)) throw RunStopped{};
  }

  VirtualClock clock;
  std::vector<ScriptItem> script;
  size_t next = 0;           // the script item the next poll looks at
  bool waiting = false;      // inside a {wait N}
  double wait_until = 0;     // the clock's elapsed seconds when that wait is over
  std::vector<std::string> events;
  std::array<uint8_t, 16> mailbox{};
  std::filesystem::path printer_file;
  int printer_failures = 0;
  const std::atomic<bool>* stop = nullptr;
  std::function<void(const std::string&)> on_event;
  std::function<int(Machine&, const std::string&)> shell;
};

// About the most empty polls a {wait N} takes; shorter waits (under about two minutes) take one
// tick per poll.
constexpr double kLongWaitPolls = 2000;

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}

  std::string inkey() override {
    HeadlessState& w = *w_;
    w.check_stop();
    while (w.next < w.script.size()) {
      const ScriptItem& item = w.script[w.next];
      if (item.wait_seconds <= 0 && !item.key.empty()) {
        ++w.next;
        return item.key;
      }
      if (!pass_wait()) {
        // One tick per empty poll; a long wait moves in about kLongWaitPolls steps, so a
        // wait of hours or days still ends soon in a program whose polls are slow.
        const double remaining = w.wait_until - w.clock.elapsed();
        w.clock.advance(std::max(VirtualClock::kTick, std::min(item.wait_seconds / kLongWaitPolls, remaining)));
        return "";
      }
    }
    throw KeysExhausted{};
  }

  bool exhausted() const override { return w_->next >= w_->script.size(); }

  // The keys of the script up to its next wait are typed already: they wait in the buffer.
  // A wait at the head of the script runs on the clock while the program looks, so a
  // program that watches the buffer sees the keys after it come when the wait is over.
  std::vector<std::string> waiting() override {
    std::vector<std::string> keys;
    HeadlessState& w = *w_;
    while (w.next < w.script.size() && !(w.script[w.next].wait_seconds <= 0 && !w.script[w.next].key.empty()))
      if (!pass_wait()) return keys;
    for (size_t i = w_->next; i < w_->script.size() && w_->script[i].wait_seconds <= 0; ++i)
      if (!w_->script[i].key.empty()) keys.push_back(w_->script[i].key);
    return keys;
  }
  void discard_waiting() override {
    if (w_->waiting) return;
    while (w_->next < w_->script.size() && w_->script[w_->next].wait_seconds <= 0) ++w_->next;
  }

  std::shared_ptr<HeadlessState> w_;

 private:
  // The script's next item is a wait: starts it when it has not started; true, with the
  // item passed, once the clock has reached its end.
  bool pass_wait() {
    HeadlessState& w = *w_;
    if (!w.waiting) {
      w.waiting = true;
      w.wait_until = w.clock.elapsed() + w.script[w.next].wait_seconds;
    }
    if (w.clock.elapsed() + 1e-9 < w.wait_until) return false;
    w.waiting = false;
    ++w.next;
    return true;
  }
};

class ScriptClock : public Clock {
 public:
  explicit ScriptClock(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}
  DateTime now() const override { return w_->clock.now(); }
  void wait(double seconds) override {
    w_->check_stop();
    w_->clock.wait(seconds);
  }
  void worked(uint64_t statements) override {
    w_->check_stop();
    w_->clock.worked(statements);
  }

 private:
  std::shared_ptr<HeadlessState> w_;
};

class LoggedSpeaker : public Speaker {
 public:
  explicit LoggedSpeaker(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}
  void tone(double frequency, double ticks) override {
    w_->record("tone " + FormatNumber(frequency) + " " + FormatNumber(ticks));
  }
  void beep() override { w_->record("beep"); }

 private:
  std::shared_ptr<HeadlessState> w_;
};

class MemoryMailbox : public Mailbox {
 public:
  explicit MemoryMailbox(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}
  std::array<uint8_t, 16> read() const override { return w_->mailbox; }
  void write(const std::array<uint8_t, 16>& bytes) override { w_->mailbox = bytes; }

 private:
  std::shared_ptr<HeadlessState> w_;
};

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}
  void write(std::string_view bytes) override {
    if (w_->printer_failures > 0) {
      --w_->printer_failures;
      throw Error(kDeviceFault);
    }
    // A file or named pipe is opened for each write, as the device is: a named pipe with
    // no reader is a device fault at once rather than a wait for ever, and one whose reader
    // left is an error, not a SIGPIPE. A print command runs for the whole job.
    if (w_->printer_file.native().starts_with('|')) {
      if (!job_) job_ = std::make_unique<DevicePrinter>(w_->printer_file);
      job_->write(bytes);
      return;
    }
    DevicePrinter(w_->printer_file).write(bytes);
  }
  void end_job() override { job_.reset(); }

 private:
  std::shared_ptr<HeadlessState> w_;
  std::unique_ptr<DevicePrinter> job_;  // the print command of this program run
};

class InProcessLauncher : public Launcher {
 public:
  explicit InProcessLauncher(std::shared_ptr<HeadlessState> w) : w_(std::move(w)) {}
  int shell(Machine& m, const std::string& command) override {
    w_->record("shell " + command);
    if (w_->shell) return w_->shell(m, command);
    m.screen.print("Bad command or file name");
    m.screen.newline();
    return 1;
  }

 private:
  std::shared_ptr<HeadlessState> w_;
};

}  // namespace

struct HeadlessMachine::World : HeadlessState {
  using HeadlessState::HeadlessState;
};

struct HeadlessParts {
  static Services Build(const HeadlessConfig& c) {
    auto w = std::make_shared<HeadlessMachine::World>(c);
    Services s;
    s.keyboard = std::make_unique<ScriptKeyboard>(w);
    s.clock = std::make_unique<ScriptClock>(w);
    s.speaker = std::make_unique<LoggedSpeaker>(w);
    s.mailbox = std::make_unique<MemoryMailbox>(w);
    s.launcher = std::make_unique<InProcessLauncher>(w);
    s.printer = std::make_unique<FilePrinter>(w);
    return s;
  }
  static std::shared_ptr<HeadlessMachine::World> WorldOf(Machine& m) {
    return std::static_pointer_cast<HeadlessMachine::World>(static_cast<ScriptKeyboard&>(m.keyboard).w_);
  }
  static std::filesystem::path ProgramDir(const HeadlessConfig& c) {
    return c.program_dir.empty() ? c.cwd : c.program_dir;
  }
};

HeadlessMachine::HeadlessMachine(HeadlessConfig config)
    : Machine(HeadlessParts::Build(config), config.cwd, HeadlessParts::ProgramDir(config)),
      world_(HeadlessParts::WorldOf(*this)) {
  if (!config.drive_c.empty()) fs.set_drive_root(config.drive_c);
}

HeadlessMachine::~HeadlessMachine() = default;

const std::vector<std::string>& HeadlessMachine::events() const { return world_->events; }

void HeadlessMachine::record(const std::string& event) { world_->record(event); }

void HeadlessMachine::add_keys(std::string_view script) {
  auto more = ParseKeyScript(script);
  world_->script.insert(world_->script.end(), more.begin(), more.end());
}

void HeadlessMachine::set_shell(std::function<int(Machine&, const std::string&)> shell) {
  world_->shell = std::move(shell);
}

void HeadlessMachine::set_printer_failures(int n) { world_->printer_failures = n; }

std::string HeadlessMachine::row_text(int row) const {
  std::string out;
  for (int c = 1; c <= screen.cols(); ++c) out += static_cast<char>(screen.cell(row, c).ch);
  return out;
}

std::string HeadlessMachine::screen_text() const {
  std::string out;
  for (int r = 1; r <= screen.rows(); ++r) {
    std::string line = Cp437ToUtf8(row_text(r));
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

std::string HeadlessMachine::screen_attrs() const {
  std::string out;
  char hex[3];
  for (int r = 1; r <= screen.rows(); ++r) {
    for (int c = 1; c <= screen.cols(); ++c) {
      std::snprintf(hex, sizeof hex, "%02X", screen.cell(r, c).attr);
      out += hex;
    }
    out += "\n";
  }
  return out;
}

}  // namespace dos
