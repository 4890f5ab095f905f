// The suite-directory fixture: a temporary working directory with the settings file, the
// form and the mailbox a test puts there; runs a suite program headlessly with a key
// script, following hand-overs between the programs the test adds and stopping at any
// other program, so a test sees the trace ("start PATH" events), the screen rows, the
// tones and the files.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/records/setup_record.h"
#include "dos/headless.h"
#include "dos/runner.h"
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
    jex::SettingsBytes bytes = setup.ToBytes();
    dir.Write("JEXS.DAT", std::string(bytes.begin(), bytes.end()));
  }

  // The programs that run in the chain, by the character after "JEX"; a hand-over to any
  // other program ends the run there.
  void Add(char suffix, dos::ProgramFn program) { programs_[suffix] = std::move(program); }

  // Runs `first` with the mailbox holding `mailbox` and the keys, at the given clock.
  dos::RunResult Run(dos::ProgramFn first, std::string_view keys, std::string_view mailbox = "",
                     std::string_view clock = kStandardClock) {
    dos::HeadlessConfig config;
    config.cwd = dir.path();
    config.keys = std::string(keys);
    config.clock = std::string(clock);
    machine = std::make_unique<dos::HeadlessMachine>(config);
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

  const std::vector<std::string>& events() const { return machine->events(); }
  // The "start" events, each without its "start " prefix.
  std::vector<std::string> starts() const {
    std::vector<std::string> out;
    for (const std::string& e : events())
      if (e.rfind("start ", 0) == 0) out.push_back(e.substr(6));
    return out;
  }
  int tones() const {
    return static_cast<int>(std::count(events().begin(), events().end(), std::string("tone 37 1")));
  }
  // Row `row` of the screen, trailing blanks removed (CP437 bytes).
  std::string Row(int row) const { return basic::RTrim(machine->row_text(row)); }
  uint8_t Attr(int row, int col) const { return machine->screen.cell(row, col).attr; }
  std::string Mailbox() const { return jex::ReadActiveName(*machine); }

  TempDir dir;
  std::unique_ptr<dos::HeadlessMachine> machine;

 private:
  std::map<char, dos::ProgramFn> programs_;
};

}  // namespace jex_test
