// The record cycle of the report and inquiry definitions editors, written once for both:
// the start (settings, data base name, minimum form, field index and heading table, the
// definition file and its index), the number prompt with its words, the look-up with the
// restore question, the command line and its commands, stepping, saving and the
// hand-overs. Each program derives from DefinitionEditor and brings its texts, its fields
// and their rules, and its screens.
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

class DefinitionEditor {
 public:
  DefinitionEditor(dos::Machine& m, const EditorStyle& style);
  virtual ~DefinitionEditor() = default;
  DefinitionEditor(const DefinitionEditor&) = delete;
  DefinitionEditor& operator=(const DefinitionEditor&) = delete;

  // Runs under the error trap to a hand-over or the end of the program.
  void Run();

 protected:
  // What a field's edit and check lead to.
  enum class Rule {
    Accepted,  // stored; the cycle goes on by the exit code
    Again,     // refused: the same field again
    Abandon,   // a new record given up: the number prompt, nothing saved
  };

  // The program's part.
  virtual void DrawLabels() = 0;           // the field labels, after the title box
  virtual void ClearFields() = 0;          // blank the values and write the row-25 line
  virtual void ResetRecord() = 0;          // the record of the number prompt: all blank
  virtual void LoadRecord() = 0;           // file_.buffer -> the program's record
  virtual void StoreRecord() = 0;          // the program's record -> file_.buffer
  virtual void ShowRecord() = 0;           // the record's values at their places
  virtual void SetKey(const std::string& key) = 0;
  virtual std::string Key() const = 0;
  virtual Rule RunField(int n) = 0;        // fields 2 to last_field
  virtual void BeforeCommandLine() = 0;    // the screen the command line starts from
  virtual void ShowFieldList() = 0;        // F1
  virtual void Preview() = 0;              // F2
  virtual void ShowSummary() = 0;          // after each key of a list field

  // For the programs' fields.
  FieldEditResult Edit(int n, int row, int col, std::string& value, const FieldSpec& spec);
  void HelpBox(std::string_view title, const std::array<std::string_view, 4>& lines);
  void HelpBox(int field, const std::array<std::string_view, 4>& lines);
  // The error tone and the message on row 25, waiting for a key.
  void Refuse(const definitions::CheckResult& result);
  // The program name check for the record in hand (its own record excluded).
  definitions::CheckResult CheckName(std::string_view name);
  definitions::ListContext Lists(bool label_style) const;
  // The default name of a new record: the data base name + `letter` + the number, when
  // the data base name has at most 5 characters; else "".
  std::string DefaultName(char letter) const;
  long CurrentRecordNumber() const;
  [[noreturn]] void HandOver(std::string_view program);
  // The mailbox written, then the main menu.
  [[noreturn]] void BackToMenu();

  dos::Machine& m_;
  const EditorStyle& style_;
  FieldEditContext context_;
  std::string program_dir_;
  std::string name_;                        // the data base name
  definitions::FormFields fields_;          // the form's fields by field number
  definitions::FieldHeadingTable headings_;
  RecordFile file_;                         // <db>.US1 or <db>.US2
  DefinitionIndex index_;
  int position_ = 0;                        // slot of the record in hand; 0 for none
  EditorMode mode_ = EditorMode::None;
  int field_ = 2;                           // CurrentFieldNumber
  FieldExit exit_ = FieldExit::Enter;       // how the last field edit ended
  std::string command_;                     // the remembered command
  std::string carry_;                       // the command about to be carried out
  std::string abort_;                       // "Y" once the index is full

 private:
  enum class Next { Prompt, CommandLine, CarryOut, Fields, Save };

  void Start();
  Next Prompt();
  Next LookUp(const std::string& key);
  Next CommandLine();
  Next CarryOut();
  Next EditFields();
  Next Save();
  std::string Step(char direction);
  void ActiveKeysLine();
  void OpenForm();
};

}  // namespace jex::definition_editor
