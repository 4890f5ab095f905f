// The DOS PC a program runs on: screen, keyboard, speaker, clock, files, file system,
// mailbox, launcher, printer and command line. Passed by reference to every program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/bios_area.h"
#include "dos/error.h"
#include "dos/file_locks.h"
#include "dos/files.h"
#include "dos/filesystem.h"
#include "dos/screen.h"
#include "dos/services.h"

namespace dos {

class Machine;

// A program as a function of the machine.
using ProgramFn = std::function<void(Machine&)>;

// The back-end's parts; the machine owns them.
struct Services {
  std::unique_ptr<Keyboard> keyboard;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<Mailbox> mailbox;
  std::unique_ptr<Launcher> launcher;
  std::unique_ptr<Printer> printer;
};

class Machine {
 public:
  Machine(Services services, std::filesystem::path cwd, std::filesystem::path program_dir);
  virtual ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

 private:
  Services owned_;  // first, so the references below bind to constructed objects

 public:
  Screen screen;
  FileSystem fs;
  FileTable files;
  FileLocks locks;  // the definition files this machine's running programs hold
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Mailbox& mailbox;
  Launcher& launcher;
  Printer& printer;
  BiosArea bios;  // segment &H40 as PEEK and POKE see it
  std::string command_line;  // what the started program was given
  // Commands running in-process, one inside another (a program run by a command runs a
  // command itself); the command interpreter counts them and refuses one too deep.
  int command_depth = 0;
  bool verify = false;  // DOS's VERIFY flag, as VERIFY ON / OFF set it
  // The environment strings ("NAME=value") a program sees through ENVIRON$: the host's on
  // the terminal, none on the headless machine unless a test sets them.
  std::vector<std::string> environment;
  // The value of one variable, its name matched without regard to case; "" when unset.
  std::string environment_value(std::string_view name) const;

  // Finds the in-process program a path names (a suite program, a linked program, a
  // QuickBASIC source), or an empty function. Set by whoever builds the machine; the
  // headless runner and the command interpreter use it to run programs in-process.
  std::function<ProgramFn(Machine&, const std::string& path)> resolver;

  // The terminal back-end redraws changed cells; the headless one does nothing.
  virtual void present() {}

  // Runs `child`, which starts a host program that uses the terminal itself (an editor):
  // the terminal back-end lends it the terminal and redraws the screen after; the
  // headless one just runs it.
  virtual void lend_terminal(const std::function<void()>& child) { child(); }

  // Notes an event of the run ("start PATH", "end", "error N MESSAGE", ...): the headless
  // machine keeps them in its log, the terminal one ignores them.
  virtual void record(const std::string& event) { (void)event; }
};

}  // namespace dos
