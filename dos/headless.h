// The headless back-end: keys from a script, a virtual clock, and an event log of tones,
// beeps, hand-overs, commands and printer output. For tests and the player.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dos/machine.h"

namespace dos {

// One item of a key script: a key (INKEY$ form) or a wait of some seconds.
struct ScriptItem {
  std::string key;
  double wait_seconds = 0;
};

// Parses "{Enter}", "{F1}", "{#N}", "{wait N}", "{{", "}}" and plain characters.
// Throws std::invalid_argument with a message on a bad item.
std::vector<ScriptItem> ParseKeyScript(std::string_view script);

struct HeadlessConfig {
  std::string keys;                                   // key script
  std::string clock = "1995-07-03 14:05:09";          // virtual clock start
  std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::path program_dir;                   // default: cwd
  std::filesystem::path drive_c;                       // drive C:'s root; default: the host's
  std::filesystem::path printer_file;                  // default: cwd / "LPT1.PRN"; appended to;
                                                       // "|command": a print command per program
  int printer_failures = 0;                            // next N printer writes raise Error(kDeviceFault)
  std::function<void(const std::string&)> on_event;   // each event as it happens
  // When set (from another thread), the run stops at the next key poll or clock step by
  // throwing RunStopped.
  const std::atomic<bool>* stop = nullptr;
  // Runs a command in-process (the command interpreter installs itself here).
  std::function<int(Machine&, const std::string&)> shell;
};

class HeadlessMachine : public Machine {
 public:
  explicit HeadlessMachine(HeadlessConfig config);
  ~HeadlessMachine() override;

  // Events: "start PATH", "tone FREQ TICKS", "beep", "shell COMMAND", "end",
  // "error N MESSAGE", "keys-exhausted". Printer output goes to the printer file only.
  const std::vector<std::string>& events() const;
  void record(const std::string& event) override;

  // Adds keys to the end of the script.
  void add_keys(std::string_view script);
  void set_shell(std::function<int(Machine&, const std::string&)> shell);
  void set_printer_failures(int n);

  // The screen shown as UTF-8 lines (25 in the default mode) with trailing blanks removed;
  // the attributes as hex.
  std::string screen_text() const;
  std::string screen_attrs() const;
  // One row's bytes (CP437), as many as the mode has columns.
  std::string row_text(int row) const;

 private:
  struct World;
  std::shared_ptr<World> world_;
  friend struct HeadlessParts;
};

}  // namespace dos
