// The include file maker's run: the data base name (from the mailbox or typed), the include
// name looked up among the form's, the reports' and the inquiries' program names, the
// template written into a missing include file, and the editor command run through the
// command interpreter.
#include "include/include_maker.h"

#include <algorithm>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/database_name_help.h"
#include "common/error_tone.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "common/records/settings_file.h"
#include "common/title_box.h"
#include "common/definitions/definition_checks.h"
#include "gen/include_template.h"

namespace jex::include {
namespace {

constexpr int kSettingsFile = 1;
const FieldSpec kNameField{8, "L", 0, 0, ""};

std::string Trimmed(const std::string& field) { return basic::LTrim(basic::RTrim(field)); }

}  // namespace

std::string EditorCommand(const std::string& compiler_dir, const std::string& qbasic_dir,
                          const std::string& include_file) {
  if (!compiler_dir.empty()) return compiler_dir + "qb.exe " + include_file;
  if (!qbasic_dir.empty()) return qbasic_dir + "qbasic.exe " + include_file;
  return "";
}

void IncludeMaker::Run() {
  database_ = basic::RTrim(ReadActiveName(m_));
  ClearProgramScreen(m_.screen);
  DrawTitle();
  if (database_.empty()) database_ = TakeDatabaseName();
  ClearProgramScreen(m_.screen);
  if (database_.empty()) BackToMenu();
  WriteActiveName(m_, database_);

  for (;;) {
    ClearProgramScreen(m_.screen);
    ReadDirectories();
    DrawTitle();
    ShortPopUpBox(m_.screen, "JEX Help - <>", "The field above determines the name for the include file.  This",
                  "file must be the name of an existing program.  This file will be",
                  "merged with the finished program. Warning, save this file as TEXT.");
    const std::string name = TakeIncludeName();
    if (name.empty()) BackToMenu();

    const ProgramMatch match = FindProgram(name);
    if (match == ProgramMatch::None) {
      ErrorTone(m_);
      ShortPopUpBox(m_.screen, "JEX Help - <>", "JEX cannot proceed.  The name entered is not the name of a FORM,",
                    "REPORT or INQUIRY program.  All include file names must MATCH a",
                    "JEX program name.  Press <Enter> to contine.");
      m_.keyboard.wait_key();
      continue;
    }
    // The form generator merges <db>.INC: the form program's routines are kept there,
    // whichever of its two names was typed.
    if (match == ProgramMatch::FormProgram && name != database_) {
      ShortPopUpBox(m_.screen, "JEX Help - <>", "The form program's routines are kept in " + database_ + ".INC, the file",
                    "the form source generator merges. Press any key to go on.", "");
      m_.keyboard.wait_key();
    }
    Edit((match == ProgramMatch::FormProgram ? database_ : name) + ".INC");
    BackToMenu();
  }
}

void IncludeMaker::DrawTitle() {
  DrawTitleBox(m_.screen, " Make 3gl Language Routines  ", kSecondTitleLine);
}

std::string IncludeMaker::TakeName(int row, int col, std::string_view prompt,
                                   const std::function<std::string(const std::string&)>& refusal) {
  std::string field(8, ' ');
  for (;;) {
    m_.screen.locate(row, col);
    m_.screen.print(prompt);
    field = basic::FixedWidth(SwitchFieldEdit(m_, context_, field, kNameField).text, 8);
    const std::string name = Trimmed(field);
    if (name.empty()) return name;
    const std::string message = refusal(name);
    if (message.empty()) return name;
    ShowMessage(m_, message, MessageMode::Tone);
  }
}

std::string IncludeMaker::TakeDatabaseName() {
  ShowDatabaseNameHelp(m_.screen);
  return TakeName(7, 24, " Enter Data Base Name? ", [](const std::string& name) {
    return IsDatabaseName(name) ? std::string() : DatabaseNameMessage(name);
  });
}

void IncludeMaker::ReadDirectories() {
  const SetupRecord setup = ReadSettingsRecord(m_, kSettingsFile).value_or(SetupRecord());
  qbasic_dir_ = basic::RTrim(setup.qbasic_dir);
  compiler_dir_ = basic::RTrim(setup.quickbasic_dir);
  program_dir_ = ReadSuiteSettings(m_, kSettingsFile).program_dir;
  settings_read_ = true;
}

std::string IncludeMaker::TakeIncludeName() {
  m_.screen.locate(12, 25);
  m_.screen.print("< Do not enter the extension >");
  // The name becomes <name>.INC and the editor's argument: letters and digits only.
  return TakeName(10, 20, " Enter the name for the Include file? ", [](const std::string& name) {
    if (IsLettersOrDigits(name)) return std::string();
    return std::string("Enter the program name: letters and digits, no extension - Press any key");
  });
}

ProgramMatch IncludeMaker::FindProgram(const std::string& name) const {
  // Reads only the definition files that exist, so the check creates none; the comparison
  // is exact, letters in the case stored and typed, deleted records included.
  const definitions::ProgramNames names =
      definitions::ReadProgramNames(m_, database_, definitions::DefinitionKind::Report, 0);
  const std::string form_program = basic::RTrim(names.form_program_name);
  if (!form_program.empty() && (name == form_program || name == database_)) return ProgramMatch::FormProgram;
  if (std::find(names.others.begin(), names.others.end(), name) != names.others.end())
    return ProgramMatch::Definition;
  return ProgramMatch::None;
}

void IncludeMaker::Edit(const std::string& include_file) {
  m_.files.close_all();
  m_.screen.cls();
  // Only a missing include file gets the template; one that exists is never rewritten.
  if (!m_.fs.exists(include_file)) gen::WriteIncludeTemplate(m_, include_file);
  // 127: the editor (or the command interpreter) could not be started. The interpreter's
  // own message went with its screen, so the failure is shown here before the menu.
  if (m_.launcher.shell(m_, EditorCommand(compiler_dir_, qbasic_dir_, include_file)) == 127)
    ShowMessage(m_, "Cannot start the editor - Press any key", MessageMode::Tone);
}

void IncludeMaker::BackToMenu() {
  if (!settings_read_) ReadDirectories();
  m_.files.close_all();
  m_.launcher.hand_over(m_, program_dir_ + "jexm");
}

}  // namespace jex::include
