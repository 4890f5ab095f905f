// The field definitions editor JEX2: the name prompt when the mailbox is empty, the
// prompt-number field with its words, and the eleven fields' rules. The record cycle is
// the definitions editors' (common/record_cycle.h).
#pragma once

#include <optional>
#include <string>

#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/record_file.h"
#include "common/record_cycle.h"
#include "common/record_index.h"
#include "dos/machine.h"
#include "form/attribute_check.h"
#include "form/auto_sequence.h"
#include "common/records/form_records.h"

namespace jex::form {

class FieldDefinitionsEditor : public RecordCycle {
 public:
  explicit FieldDefinitionsEditor(dos::Machine& m);
  // Runs to a hand-over.
  void Run();

 private:
  // The cycle's hooks (field_definitions_editor.cpp).
  void StartPrompt() override;
  FieldEditResult EditNumber() override;
  bool PromptAgain(const std::string& upper) override;
  std::optional<std::string> PromptKey(const std::string& typed) override;
  int FindKey(const std::string& key) override;
  void SetKey(const std::string& key) override { record_.key = key; }
  void LoadRecord() override { record_ = FieldDefinitionRecord::FromBytes(file_.buffer); }
  void StoreRecord() override { const FormRecordBytes b = record_.ToBytes(); file_.buffer.assign(b.begin(), b.end()); }
  bool RecordDeleted() const override { return record_.deleted(); }
  void Restore(long record_number) override;
  void MarkDeleted(long record_number) override;
  void ShowRecord() override;
  void DrawCommandLine() override;
  void ActiveKeysLine() override;
  void BeforeCarryOut() override { attribute_entries_ = 0; }
  void EmptyCommand() override;
  [[noreturn]] void LeaveToMenu() override { HandOver("JEXM"); }
  void Write(long record_number);

  // The field rules (field_steps.cpp): field n's edit and check.
  Rule RunField(int n) override;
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

  std::string name_;
  FieldDefinitionRecord record_ = FieldDefinitionRecord::Blank();
  AutoSequence auto_;
  std::string width_text_;
  int attribute_entries_ = 0;
  AttributeCheck last_check_;
};

}  // namespace jex::form
