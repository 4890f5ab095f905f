// The field definitions editor's fields 2 to 11: each field's help box, starting value,
// default, edit, check and what is done to the value afterwards.
#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/error_tone.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "form/field_definitions_editor.h"
#include "form/field_rules.h"
#include "form/field_screen.h"
#include "common/records/form_file.h"
#include "common/variable_name.h"

namespace jex::form {
namespace {

const FieldSpec kNumberSpec{4, "N", 2, 0, "###"};

FieldSpec TextSpec(int width) { return FieldSpec{width, "L", 0, 0, ""}; }

}  // namespace

FieldEditResult FieldDefinitionsEditor::Edit(int n, std::string value, const FieldSpec& spec) {
  m_.screen.locate(FieldRow(n), kFieldValueColumn);
  FieldEditResult result = FieldEdit(m_, context_, kFieldDefinitionsCopy, value, spec);
  exit_ = result.exit;
  return result;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::RunField(int n) {
  const bool fresh = mode_ == EditorMode::New;
  switch (n) {
    case 2:
      return NumberField(2, record_.row, kMaxRow,
                         auto_.on() ? OfferedNumber(auto_.next_row()) : fresh ? "    " : OfferedNumber(record_.row));
    case 3:
      return NumberField(3, record_.column, kMaxColumn,
                         auto_.on()  ? OfferedNumber(auto_.next_column())
                         : fresh     ? "    "
                                     : OfferedNumber(record_.column));
    case 4:
      return NumberField(4, record_.prompt_width, kMaxPromptWidth,
                         auto_.on()  ? auto_.next_width()
                         : fresh     ? "    "
                                     : OfferedNumber(record_.prompt_width));
    case 5: return PromptNameField();
    case 6: return VariableNameField();
    case 7: return TypeField();
    case 8: return LengthField();
    case 9: return DecimalsField();
    case 10: return ReportTitleField();
    case 11: return AttributesField();
  }
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::NumberField(int n, int16_t& target, int high,
                                                                 const std::string& start) {
  ShowFieldHelp(m_.screen, n);
  const FieldEditResult result = Edit(n, start, kNumberSpec);
  if (n == 4) width_text_ = result.text;
  const std::optional<int16_t> value = RangeValue(result.text, 1, high);
  if (!value) {
    // A row of 0 in a one-field change drops the change.
    if (n == 2 && mode_ == EditorMode::Change && basic::Val(result.text) == 0) return Rule::Abandon;
    ErrorTone(m_);
    return Rule::Again;
  }
  target = *value;
  if (n == 2) ClearMessageRow(m_.screen);
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::PromptNameField() {
  ShowFieldHelp(m_.screen, 5);
  const int width = std::clamp<int>(record_.prompt_width, 1, kMaxPromptWidth);
  const FieldEditResult result = Edit(5, basic::FixedWidth(record_.prompt, width), TextSpec(width));
  record_.prompt = basic::FixedWidth(DefaultPrompt(result.text, record_.key), 30);
  m_.screen.locate(FieldRow(5), kFieldValueColumn);
  m_.screen.print(basic::FixedWidth(record_.prompt, static_cast<size_t>(width)));
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::VariableNameField() {
  ShowFieldHelp(m_.screen, 6);
  const FieldEditResult result = Edit(6, record_.variable_name, TextSpec(8));
  const std::string name = CleanVariableName(DefaultVariableName(result.text, record_.prompt, record_.key));
  record_.variable_name = basic::FixedWidth(name, 8);
  m_.screen.locate(FieldRow(6), kFieldValueColumn);
  m_.screen.print(record_.variable_name);
  if (!IsVariableIdentifier(name)) {
    ShowMessage(m_, kBadVariableNameMessage, MessageMode::Tone, kShowFieldMessage);
    return Rule::Again;
  }
  if (VariableNameUsedElsewhere(name)) {
    ShowMessage(m_, kTakenVariableNameMessage, MessageMode::Tone, kShowFieldMessage);
    return Rule::Again;
  }
  return Rule::Accepted;
}

bool FieldDefinitionsEditor::VariableNameUsedElsewhere(const std::string& name) {
  const long own = mode_ == EditorMode::New ? 0 : CurrentRecordNumber();
  const long count = file_.records(m_);
  std::vector<std::string> others;
  for (long recno = 1; recno <= count; ++recno) {
    if (recno == own) continue;
    const FieldDefinitionRecord other = FieldDefinitionRecord::FromBytes(GetFormRecord(m_.files, file_.file_number, recno));
    if (IsLiveField(other)) others.push_back(other.variable_name);
  }
  return VariableNameTaken(name, others);
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::TypeField() {
  ShowFieldHelp(m_.screen, 7);
  if (mode_ == EditorMode::New) {
    record_.type = "L";
    m_.screen.locate(FieldRow(7), kFieldValueColumn);
    m_.screen.print(record_.type);
  }
  const FieldEditResult result = Edit(7, record_.type, TextSpec(1));
  record_.type = basic::FixedWidth(result.text, 1);
  if (!TypeAccepted(record_.type)) return Rule::Again;
  if (mode_ == EditorMode::Change && IsLettersType(record_.type)) {
    record_.decimals = "  ";
    m_.screen.locate(FieldRow(9), kFieldValueColumn);
    m_.screen.print(record_.decimals);
  }
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::LengthField() {
  ShowFieldHelp(m_.screen, 8);
  if (mode_ == EditorMode::New) {
    record_.length = basic::FixedWidth(auto_.on() ? auto_.next_length() : "", 2);
    m_.screen.locate(FieldRow(8), kFieldValueColumn);
    m_.screen.print(record_.length);
  }
  const FieldEditResult result = Edit(8, record_.length, TextSpec(2));
  record_.length = basic::FixedWidth(result.text, 2);
  if (!LengthAccepted(record_.length)) {
    ErrorTone(m_);
    return Rule::Again;
  }
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::DecimalsField() {
  if (IsLettersType(record_.type)) {
    // A letters field has no decimals: a one-field change passes over the field in the
    // direction of the arrow that led here, a new record goes on with field 10.
    if (mode_ == EditorMode::Change) {
      if (exit_ != FieldExit::Up && exit_ != FieldExit::Down) exit_ = FieldExit::Enter;
      return Rule::SaveNow;
    }
    if (mode_ == EditorMode::New) return Rule::Accepted;
  }
  ShowFieldHelp(m_.screen, 9);
  const FieldEditResult result = Edit(9, record_.decimals, TextSpec(2));
  record_.decimals = DecimalsAfterEdit(record_.type, basic::FixedWidth(result.text, 2));
  m_.screen.locate(FieldRow(9), kFieldValueColumn);
  m_.screen.print(record_.decimals);
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::ReportTitleField() {
  ShowFieldHelp(m_.screen, 10);
  const int n = ReportTitleWidth(record_.length, record_.decimals, record_.type);
  record_.report_title = CutReportTitle(mode_ == EditorMode::New ? record_.prompt : record_.report_title, n);
  m_.screen.locate(FieldRow(10), kFieldValueColumn);
  m_.screen.print(record_.report_title);
  const FieldEditResult result = Edit(10, record_.report_title, TextSpec(25));
  record_.report_title = basic::FixedWidth(result.text, 25);
  return Rule::Accepted;
}

FieldDefinitionsEditor::Rule FieldDefinitionsEditor::AttributesField() {
  ++attribute_entries_;
  const HelpBoxText help = AttributeHelpText(ChooseAttributeHelp(attribute_entries_, last_check_), last_check_);
  ShortPopUpBox(m_.screen, help.title, help.lines[0], help.lines[1], help.lines[2]);
  last_check_.mask_error = MaskError::None;
  const FieldEditResult result = Edit(11, record_.attributes, TextSpec(25));
  record_.attributes = basic::FixedWidth(result.text, 25);
  last_check_ = CheckPromptAttributes(record_.attributes, record_.length, record_.type);
  if (!last_check_.accepted) {
    ErrorTone(m_);
    return Rule::Again;
  }
  return Rule::Accepted;
}

}  // namespace jex::form
