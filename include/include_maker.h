// The include file maker: the data base name, the include name checked against the program
// names of the data base, the template for a missing include file, the editor command and
// the return to the main menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "dos/machine.h"

namespace jex::include {

// What a typed include name names.
enum class ProgramMatch {
  None,         // no program of the data base
  FormProgram,  // the form's program (its header's program name, or the data base name)
  Definition,   // a report's or an inquiry's program
};

class IncludeMaker {
 public:
  explicit IncludeMaker(dos::Machine& m) : m_(m) {}
  // Runs to the hand-over to the main menu; never returns normally.
  [[noreturn]] void Run();

 private:
  void DrawTitle();
  // An 8-character name field at (row, col) after `prompt`, until it holds a blank or a
  // name `refusal` has no message for; a refused name shows the message with the tone.
  std::string TakeName(int row, int col, std::string_view prompt,
                       const std::function<std::string(const std::string&)>& refusal);
  // The data base name field until it holds a blank or a name that passes the name check.
  std::string TakeDatabaseName();
  void ReadDirectories();
  // The include name field until it holds a blank or letters and digits only.
  std::string TakeIncludeName();
  ProgramMatch FindProgram(const std::string& name) const;
  // Makes the include file when missing and runs the editor command on it.
  void Edit(const std::string& include_file);
  [[noreturn]] void BackToMenu();

  dos::Machine& m_;
  FieldEditContext context_;  // SwitchFlag is never set: the arrows only move the cursor
  std::string database_;      // the active data base name, trailing blanks removed
  std::string qbasic_dir_;    // the settings' QBASIC directory, trailing blanks removed
  std::string compiler_dir_;  // the settings' QuickBASIC compiler directory
  std::string program_dir_;   // the prefix of the main menu
  bool settings_read_ = false;
};

// The editor command for an include file: the compiler directory's QuickBASIC editor, else
// the QBASIC directory's QBasic, else the empty command (the command interpreter itself).
std::string EditorCommand(const std::string& compiler_dir, const std::string& qbasic_dir,
                          const std::string& include_file);

}  // namespace jex::include
