// Running the menu in a suite directory for the tests.
#include "menu/tests/menu_test_support.h"

#include "common/records/setup_record.h"
#include "menu/program.h"

namespace jex::menu::testing {

void MenuDir::WriteDefaults(std::optional<float> option) {
  std::string bytes = RecordText(SetupRecord::Defaults());
  if (option) bytes += RecordText(LastMenuOption{*option});
  WriteSettingsBytes(bytes);
}

MenuRun MenuDir::Run(std::string_view keys, std::string_view mailbox, std::string_view clock) {
  SuiteDir::Run(RunJexM, keys, mailbox, clock);
  // The menu names the file "jexs.dat"; Settings() finds it as DOS does, without regard to case.
  return MenuRun{events(), machine->screen, Settings()};
}

int HighlightedOption(const dos::Screen& s) {
  int found = 0;
  for (int option = 1; option <= 6; ++option)
    if (s.cell(6 + option, 26).attr == 0x30) found = found ? -1 : option;
  return found;
}

}  // namespace jex::menu::testing
