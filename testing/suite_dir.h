// The suite-directory fixture: a temporary working directory with the settings file, the
// form and the mailbox a test puts there; runs a suite program headlessly with a key
// script, following hand-overs between the programs the test adds and stopping at any
// other program, or runs one command through the command interpreter the test installs,
// so a test sees the trace ("start PATH" events), the screen rows, the tones and the files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "testing/events.h"
#include "testing/phone_form.h"
#include "testing/record_text.h"
#include "testing/screen_text.h"
#include "testing/standard.h"
#include "testing/temp_dir.h"

namespace jex_test {

// The program directory the settings file of a suite directory names.
inline constexpr std::string_view kSuiteProgramDir = "C:\\JEX\\";

class SuiteDir {
 public:
  // Writes "JEXS.DAT" with a settings record naming kSuiteProgramDir, the author and exit program.
  void WriteSettings(std::string_view author = "Pat Smith", std::string_view exit_program = "MENU") {
    jex::SetupRecord setup = jex::SetupRecord::Defaults();
    setup.program_dir = std::string(kSuiteProgramDir);
    setup.author = std::string(author);
    setup.exit_program = std::string(exit_program);
    WriteSettingsRecord(setup);
  }

  // Writes "JEXS.DAT" holding this settings record.
  void WriteSettingsRecord(const jex::SetupRecord& setup) { WriteSettingsBytes(RecordText(setup)); }
  // Writes "JEXS.DAT" holding these records, one after the other.
  void WriteSettingsRecords(const std::vector<jex::SetupRecord>& records) { WriteSettingsBytes(RecordsText(records)); }
  // Writes "JEXS.DAT" holding these bytes (records of any kind, or a damaged file).
  void WriteSettingsBytes(std::string_view bytes) { dir.Write("JEXS.DAT", bytes); }
  // The bytes of the settings file as the programs find it, without regard to case; no
  // value when there is none.
  std::optional<std::string> Settings() const {
    const std::optional<std::string> found = dir.FindAnyCase("JEXS.DAT");
    if (!found) return std::nullopt;
    return dir.Read(*found);
  }
  // Writes the form definition file `name` with the header, its stamp and the fields.
  void WriteForm(const jex::FormHeaderRecord& header, const std::vector<jex::FieldDefinitionRecord>& fields,
                 const std::string& name = "PHONE.USE") {
    dir.Write(name, FormFileBytes(header, fields));
  }

  // The program directory of the runs (the suite's skeletons and programs), made when
  // missing; by default the working directory.
  void set_program_dir(const std::filesystem::path& program_dir) {
    program_dir_ = program_dir;
    std::filesystem::create_directories(program_dir_);
  }
  // The same without making it: the runs name a program directory that need not exist
  // (their hand-overs end the chain anyway).
  void name_program_dir(const std::filesystem::path& program_dir) { program_dir_ = program_dir; }
  const std::filesystem::path& program_dir() const { return program_dir_.empty() ? dir.path() : program_dir_; }
  bool has_program_dir() const { return !program_dir_.empty(); }

  // The programs that run in the chain, by the character after "JEX"; a hand-over to any
  // other program ends the run there.
  void Add(char suffix, dos::ProgramFn program) { programs_[suffix] = std::move(program); }

  // Runs `first` with the mailbox holding `mailbox` and the keys, at the given clock.
  dos::RunResult Run(dos::ProgramFn first, std::string_view keys, std::string_view mailbox = "",
                     std::string_view clock = kStandardClock) {
    Start(keys, clock);
    jex::WriteActiveName(*machine, mailbox);
    auto resolve = [this](dos::Machine&, const std::string& path) -> dos::ProgramFn {
      std::string upper = basic::UCase(path);
      char suffix = upper.size() >= 4 && upper.compare(upper.size() - 4, 3, "JEX") == 0 ? upper.back() : '?';
      auto found = programs_.find(suffix);
      if (found != programs_.end()) return found->second;
      return [](dos::Machine&) { throw dos::ProgramEnd{}; };
    };
    return dos::RunChain(*machine, std::move(first), resolve, 20);
  }

  // Runs one command through `shell` (the command interpreter the test installs) with the
  // keys, as a program's SHELL does, the printer failing its next `printer_failures`
  // writes; a hand-over is not followed.
  dos::RunResult RunCommand(const std::string& command, std::string_view keys, int printer_failures = 0) {
    Start(keys, kStandardClock);
    machine->set_printer_failures(printer_failures);
    return dos::RunOne(*machine, [command](dos::Machine& m) { m.launcher.shell(m, command); });
  }

  const std::vector<std::string>& events() const { return machine->events(); }
  // The "start" events, each without its "start " prefix.
  std::vector<std::string> starts() const { return Starts(events()); }
  bool HasEvent(std::string_view event) const { return jex_test::HasEvent(events(), event); }
  // The "shell ..." events: the commands the run started.
  std::vector<std::string> shells() const { return EventsStarting(events(), "shell"); }
  // The error tones ("tone 37 1") sounded.
  int tones() const {
    return static_cast<int>(std::count(events().begin(), events().end(), std::string("tone 37 1")));
  }
  // Row `row` of the screen, trailing blanks removed (CP437 bytes).
  std::string Row(int row) const { return TrimmedRow(machine->screen, row); }
  uint8_t Attr(int row, int col) const { return machine->screen.cell(row, col).attr; }
  std::string Mailbox() const { return jex::ReadActiveName(*machine); }

  TempDir dir;
  std::unique_ptr<dos::HeadlessMachine> machine;
  std::function<int(dos::Machine&, const std::string&)> shell;  // SHELL's command interpreter, when a test needs one

 private:
  // A fresh machine in the directory with the keys and the clock.
  void Start(std::string_view keys, std::string_view clock) {
    dos::HeadlessConfig config;
    config.cwd = dir.path();
    config.program_dir = program_dir();
    config.keys = std::string(keys);
    config.clock = std::string(clock);
    if (shell) config.shell = shell;
    machine = std::make_unique<dos::HeadlessMachine>(config);
  }

  std::filesystem::path program_dir_;  // empty: the working directory
  std::map<char, dos::ProgramFn> programs_;
};

}  // namespace jex_test
