// Running the menu in a temporary directory for the tests.
#include "menu/tests/menu_test_support.h"

#include <fstream>
#include <iterator>

#include "basic/text.h"
#include "common/active_name.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "menu/program.h"

namespace jex::menu::testing {

void MenuDir::WriteSettings(const std::string& bytes) { dir_.Write("JEXS.DAT", bytes); }

void MenuDir::WriteDefaults(std::optional<float> option) {
  std::string bytes = RecordText(SetupRecord::Defaults().ToBytes());
  if (option) bytes += RecordText(LastMenuOption{*option}.ToBytes());
  WriteSettings(bytes);
}

MenuRun MenuDir::Run(const std::string& keys, const std::string& mailbox, std::string_view clock) {
  dos::HeadlessConfig config;
  config.keys = keys;
  config.clock = std::string(clock);
  config.cwd = path();
  config.program_dir = kProgramDir;
  dos::HeadlessMachine m(config);
  WriteActiveName(m, mailbox);
  auto ends_at_once = [](dos::Machine&, const std::string&) -> dos::ProgramFn {
    return [](dos::Machine&) {};
  };
  dos::RunChain(m, RunJexM, ends_at_once);

  MenuRun run{m.events(), m.screen, std::nullopt};
  // The menu names the file "jexs.dat"; DOS names match without regard to case.
  for (const auto& entry : std::filesystem::directory_iterator(path())) {
    if (basic::UCase(entry.path().filename().string()) != kSettingsFileName) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    run.settings.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return run;
}

std::string RecordText(const SettingsBytes& bytes) { return {bytes.begin(), bytes.end()}; }

int HighlightedOption(const dos::Screen& s) {
  int found = 0;
  for (int option = 1; option <= 6; ++option)
    if (s.cell(6 + option, 26).attr == 0x30) found = found ? -1 : option;
  return found;
}

}  // namespace jex::menu::testing
