// The field definitions editor JEX2: the name prompt when the mailbox is empty, the
// prompt-number field with its words, the look-up, the command line, stepping, saving,
// and the eleven fields' rules.
#pragma once

#include <optional>
#include <string>

#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/record_file.h"
#include "common/record_index.h"
#include "dos/machine.h"
#include "form/attribute_check.h"
#include "form/auto_sequence.h"
#include "common/records/form_records.h"
#include "common/records/settings_file.h"

namespace jex::form {

class FieldDefinitionsEditor {
 public:
  explicit FieldDefinitionsEditor(dos::Machine& m) : m_(m) {}
  // Runs to a hand-over.
  void Run();

 private:
  enum class Next { PromptField, CommandLine, CarryOut, Fields, Save };
  enum class Rule { Accepted, Again, DropChange, SaveNow };

  // The frame (field_definitions_editor.cpp).
  Next PromptField();
  Next LookUp(const std::string& key);
  Next CommandLine();
  Next CarryOut();
  Next EditFields();
  Next Save();
  // Steps over the header and stamp records: "A" when no record was taken.
  std::string Step(char direction);
  [[noreturn]] void HandOver(std::string_view program);
  long CurrentRecordNumber() const;
  void Sync() { const FormRecordBytes b = record_.ToBytes(); file_.buffer.assign(b.begin(), b.end()); }
  void Write(long record_number);

  // The field rules (field_steps.cpp): field n's edit and check.
  Rule RunField(int n);
  Rule NumberField(int n, int16_t& target, int high, const std::string& start);
  Rule PromptNameField();
  Rule VariableNameField();
  Rule TypeField();
  Rule LengthField();
  Rule DecimalsField();
  Rule ReportTitleField();
  Rule AttributesField();
  FieldEditResult Edit(int n, std::string value, const FieldSpec& spec);
  bool VariableNameUsedElsewhere(const std::string& name);

  dos::Machine& m_;
  SuiteSettings settings_;
  FieldEditContext context_;
  std::string name_;
  RecordFile file_;
  DefinitionIndex index_;
  FieldDefinitionRecord record_ = FieldDefinitionRecord::Blank();
  int position_ = 0;
  int field_ = 2;
  EditorMode mode_ = EditorMode::None;
  FieldExit exit_ = FieldExit::Enter;
  std::string command_;   // the command text of the last command line
  std::string carry_;     // the command text about to be carried out
  std::string abort_;
  AutoSequence auto_;
  std::string width_text_;
  int attribute_entries_ = 0;
  AttributeCheck last_check_;
};

}  // namespace jex::form
