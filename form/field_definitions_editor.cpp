// The field definitions editor's start and its part of the record cycle: the prompt-number
// field with its words, the look-up by prompt number, the record's bytes and screens.
#include "form/field_definitions_editor.h"

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/error_tone.h"
#include "common/file_in_use.h"
#include "common/message_line.h"
#include "common/title_box.h"
#include "form/field_rules.h"
#include "form/field_screen.h"
#include "common/records/form_file.h"
#include "common/records/settings_file.h"
#include "form/name_prompt.h"

namespace jex::form {
namespace {

constexpr int kFormFile = 1;
constexpr int kSettingsFile = 1;
// The cycle as the field definitions editor runs it.
constexpr CycleStyle kCycleStyle{
    .generator = "JEX3",
    .left_program = "JEX1",
    .last_field = kDefinitionFields,
    .command_column = 71,
    .longest_command = 9,  // the typed command stays left of column 80
    .message = kShowFieldMessage,
    // Stepping covers the whole index and steps over the header and stamp records.
    .step = StepStyle{0, false, kShowFieldMessage, [](std::string_view key) { return !IsFieldKey(key); }},
    .refuse_new_when_full = false,
    .new_record_clears_command = false,
    .repeat_field_commands_only = true,
    .other_exit_writes = true,
    .moved_field_remembered = false,
};

}  // namespace

FieldDefinitionsEditor::FieldDefinitionsEditor(dos::Machine& m) : RecordCycle(m, kCycleStyle) {}

void FieldDefinitionsEditor::Run() {
  program_dir_ = ReadSuiteSettings(m_, kSettingsFile).program_dir;
  context_.program_dir = program_dir_;
  name_ = basic::RTrim(ReadActiveName(m_));
  if (!IsDatabaseName(name_)) name_ = AskDatabaseName(m_, context_, program_dir_);
  WriteActiveName(m_, name_);

  ClearProgramScreen(m_.screen);
  m_.files.open(FormFileName(name_), dos::FileMode::Random, kFormFile, kFormRecordLength);
  if (!HoldDefinitionFile(m_, FormFileName(name_), kShowFieldMessage)) HandOver("JEX0");
  file_.file_number = kFormFile;
  file_.layout = FieldRecordLayout();
  file_.buffer.assign(kFormRecordLength, 0);
  file_.display = [this] {
    record_ = FieldDefinitionRecord::FromBytes(file_.buffer);
    if (!ShowFieldDefinition(m_.screen, record_)) ErrorTone(m_);
  };
  const long length = m_.files.lof(kFormFile);
  if (length == 0) HandOver("JEX1");
  index_ = BuildDefinitionIndex(m_, file_, kFixedDefinitionIndex);
  DrawFieldScreen(m_.screen);
  // Field records go only into a file that holds a form's header and stamp records.
  if (!HoldsFormHeaders(index_, length)) {
    ShowMessage(m_, NotAFormFileMessage(name_), MessageMode::Tone, kShowFieldMessage);
    HandOver("JEX0");
  }
  SortDefinitionIndex(index_);
  position_ = 0;
  Cycle();
}

void FieldDefinitionsEditor::StartPrompt() {
  record_ = FieldDefinitionRecord::Blank();
  ClearFieldDefinition(m_.screen);
  ShowFieldHelp(m_.screen, 1);
  if (auto_.on()) {
    record_.key = auto_.KeyText();
    m_.screen.locate(FieldRow(1), kFieldValueColumn);
    m_.screen.print(record_.key);
  }
}

FieldEditResult FieldDefinitionsEditor::EditNumber() {
  m_.screen.locate(FieldRow(1), kFieldValueColumn);
  return FieldEdit(m_, context_, kFieldDefinitionsCopy, record_.key, FieldSpec{4, "L", 0, 0, ""});
}

bool FieldDefinitionsEditor::PromptAgain(const std::string& upper) {
  if (upper == "MORE") HandOver("JEX1");
  return upper.find('*') != std::string::npos;
}

std::optional<std::string> FieldDefinitionsEditor::PromptKey(const std::string& typed) {
  std::string entered = typed;
  if (basic::UCase(typed) == "AUTO") {
    auto_.Start();
    entered = "10";
    // The field shows the prompt number from now on, as the next ones are offered.
    m_.screen.locate(FieldRow(1), kFieldValueColumn);
    m_.screen.print(auto_.KeyText());
  }
  const std::optional<std::string> key = PromptNumberKey(entered);
  if (!key) ErrorTone(m_);
  return key;
}

int FieldDefinitionsEditor::FindKey(const std::string& key) {
  int position = index_.find(key);
  // A key stored with leading zeros ("  05") names the same prompt number.
  const std::optional<int> number = PromptNumberOfKey(key);
  for (int p = 1; position > index_.count() && p <= index_.count(); ++p) {
    if (PromptNumberOfKey(index_.slot(p).key) == number) position = p;
  }
  return position;
}

void FieldDefinitionsEditor::Restore(long record_number) {
  record_.deleted_flag = ' ';
  Write(record_number);
}

void FieldDefinitionsEditor::MarkDeleted(long record_number) {
  record_.deleted_flag = 'D';
  Write(record_number);
  record_.deleted_flag = ' ';
}

void FieldDefinitionsEditor::ShowRecord() { ShowFieldDefinition(m_.screen, record_); }

void FieldDefinitionsEditor::DrawCommandLine() {
  ShowFieldHelp(m_.screen, 0);
  DrawFieldCommandLine(m_.screen);
}

void FieldDefinitionsEditor::ActiveKeysLine() { DrawFieldActiveKeys(m_.screen); }

void FieldDefinitionsEditor::EmptyCommand() {
  if (auto_.on()) auto_.Advance(record_, width_text_);
}

void FieldDefinitionsEditor::Write(long record_number) {
  if (record_number < 1) return;
  StoreRecord();
  file_.write(m_, record_number);
}

}  // namespace jex::form
