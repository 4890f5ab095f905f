// The report and inquiry definitions editors, written once for both: the start (settings,
// data base name, minimum form, field index and heading table, the definition file and its
// index) and their part of the record cycle (common/record_cycle.h): the number prompt's
// screen, the command line's screen with F1 and F2, deleting and restoring. Each program
// derives from DefinitionEditor and brings its texts, its fields and their rules, and its
// screens.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/definitions/column_width.h"
#include "common/definitions/definition_checks.h"
#include "common/definitions/form_fields.h"
#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/record_file.h"
#include "common/record_cycle.h"
#include "common/record_index.h"
#include "dos/machine.h"

namespace jex::definition_editor {

// What a program's copy of the cycle says and where.
struct EditorStyle {
  definitions::DefinitionKind kind;
  std::string_view title_line;         // the first line of the title box
  std::string_view extension;          // ".US1" or ".US2"
  std::string_view generator;          // "JEX5" or "JEX6"
  const FieldEditCopy& copy;
  definitions::HeadingWidthRule width_rule;
  int last_field;                      // 9 or 5
  bool lists_form_files;               // "?" at the data base name prompt
  int command_column;                  // column of the command line's text on row 24
  std::array<std::string_view, 4> number_help;   // "JEX Help - 01"
  std::array<std::string_view, 4> command_help;  // "JEX Help - <>"
};

class DefinitionEditor : public RecordCycle {
 public:
  DefinitionEditor(dos::Machine& m, const EditorStyle& style);

  // Runs under the error trap to a hand-over or the end of the program.
  void Run();

 protected:
  // The program's part.
  virtual void DrawLabels() = 0;           // the field labels, after the title box
  virtual void ClearFields() = 0;          // blank the values after the name (colour 15 on 1)
  virtual void ResetRecord() = 0;          // the record of the number prompt: all blank
  virtual std::string Key() const = 0;
  virtual void BeforeCommandLine() = 0;    // the screen the command line starts from
  virtual void ShowFieldList() = 0;        // F1
  virtual void Preview() = 0;              // F2
  virtual void ShowSummary() = 0;          // after each key of a list field

  // For the programs' fields.
  FieldEditResult Edit(int n, int row, int col, std::string& value, const FieldSpec& spec);
  void HelpBox(std::string_view title, const std::array<std::string_view, 4>& lines);
  void HelpBox(int field, const std::array<std::string_view, 4>& lines);
  // Field 02, the program name at row 8: a new record is offered DefaultName(letter); a
  // blank name gives up a new record; a name that clashes is refused.
  Rule ProgramNameField(std::string& name, char letter);
  // A list field's edit at `row`, with `summary` on and the summary shown after each key,
  // then the list's check.
  Rule ListEdit(int n, int row, std::string& list, definitions::ListField which, bool label_style,
                bool& summary, bool on);
  // The error tone and the message on row 25, waiting for a key.
  void Refuse(const definitions::CheckResult& result);
  // Accepted when the check passed; else refused, and the same field again.
  Rule Checked(const definitions::CheckResult& check);
  // The program name check for the record in hand (its own record excluded).
  definitions::CheckResult CheckName(std::string_view name);
  definitions::ListContext Lists(bool label_style) const;
  // The default name of a new record: the data base name + `letter` + the number, when
  // the data base name has at most 5 characters; else "".
  std::string DefaultName(char letter) const;
  // The mailbox written, then the main menu.
  [[noreturn]] void BackToMenu();

  const EditorStyle& style_;
  std::string name_;                        // the data base name
  definitions::FormFields fields_;          // the form's fields by field number
  definitions::FieldHeadingTable headings_;

 private:
  // The cycle's hooks.
  void StartPrompt() override;
  FieldEditResult EditNumber() override;
  std::optional<std::string> PromptKey(const std::string& typed) override;
  void Restore(long record_number) override;
  void MarkDeleted(long record_number) override;
  void DrawCommandLine() override;
  bool CommandKey(uint8_t scan) override;
  void ActiveKeysLine() override;
  [[noreturn]] void LeaveToMenu() override { BackToMenu(); }

  void Start();
  void OpenForm();
  // The number prompt's screen: every value blank, the row-25 line.
  void ClearNumberScreen();
};

}  // namespace jex::definition_editor
