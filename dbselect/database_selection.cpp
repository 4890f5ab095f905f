// Data base selection: the name field filled from the mailbox, the name check, the mailbox
// write and the hand-over to the field definitions editor or the main menu.
#include "dbselect/database_selection.h"

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/message_line.h"
#include "common/title_box.h"
#include "common/database_name_help.h"
#include "common/records/settings_file.h"

namespace jex::dbselect {
namespace {

constexpr int kSettingsFile = 1;

}  // namespace

void DatabaseSelection::Run() {
  context_.program_dir = ReadSuiteSettings(m_, kSettingsFile).program_dir;
  DrawScreen();
  field_ = basic::FixedWidth(ReadActiveName(m_), 8);
  const std::string name = TakeName();
  m_.screen.cls();
  if (!name.empty()) {
    WriteActiveName(m_, name);
    m_.launcher.hand_over(m_, context_.program_dir + "JEX2");
  }
  m_.launcher.hand_over(m_, context_.program_dir + "jexm");
}

void DatabaseSelection::DrawScreen() {
  ClearProgramScreen(m_.screen);
  DrawTitleBox(m_.screen, "      Set DataBase Name      ", kSecondTitleLine);
  ShowDatabaseNameHelp(m_.screen);
  // "Esc/Enter" once more over the same words of the third line, blinking.
  m_.screen.color(27, 9);
  m_.screen.locate(21, 51);
  m_.screen.print("Esc/Enter");
  m_.screen.color(7, 9);
}

std::string DatabaseSelection::TakeName() {
  for (;;) {
    m_.screen.locate(7, 24);
    m_.screen.print(" Enter Data Base Name? ");
    context_.SwitchFlag = "Y";
    FieldEditResult result = SwitchFieldEdit(m_, context_, field_, FieldSpec{8, "L", 0, 0, ""});
    context_.SwitchFlag = "";
    // Whatever key ended the edit, the edited value is taken.
    field_ = basic::FixedWidth(result.text, 8);
    const std::string name = basic::LTrim(basic::RTrim(field_));
    if (name.empty() || IsDatabaseName(name)) return name;
    ShowMessage(m_, DatabaseNameMessage(name), MessageMode::Tone);
  }
}

}  // namespace jex::dbselect
