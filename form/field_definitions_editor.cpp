// The field definitions editor's frame: start, prompt-number field, look-up, command line,
// stepping, saving and the hand-overs.
#include "form/field_definitions_editor.h"

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/error_tone.h"
#include "common/file_in_use.h"
#include "common/message_line.h"
#include "common/record_saving.h"
#include "common/record_stepping.h"
#include "common/restore_question.h"
#include "common/title_box.h"
#include "dos/extended_keys.h"
#include "form/field_rules.h"
#include "form/field_screen.h"
#include "common/records/form_file.h"
#include "form/name_prompt.h"

namespace jex::form {
namespace {

constexpr int kFormFile = 1;
constexpr int kSettingsFile = 1;
// The typed command text stays left of column 80 (it starts in column 71).
constexpr size_t kLongestCommand = 9;
// Stepping covers the whole index and steps over the header and stamp records.
constexpr StepStyle kStepStyle{0, false, kShowFieldMessage,
                               [](std::string_view key) { return !IsFieldKey(key); }};

// "2" to "11": the field a command text names, else 0.
int FieldCommand(const std::string& text) {
  for (int n = 2; n <= kDefinitionFields; ++n)
    if (text == std::to_string(n)) return n;
  return 0;
}

}  // namespace

void FieldDefinitionsEditor::Run() {
  settings_ = ReadSuiteSettings(m_, kSettingsFile);
  context_.program_dir = settings_.program_dir;
  name_ = basic::RTrim(ReadActiveName(m_));
  if (!IsDatabaseName(name_)) name_ = AskDatabaseName(m_, context_, settings_.program_dir);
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

  Next next = Next::PromptField;
  for (;;) {
    switch (next) {
      case Next::PromptField: next = PromptField(); break;
      case Next::CommandLine: next = CommandLine(); break;
      case Next::CarryOut: next = CarryOut(); break;
      case Next::Fields: next = EditFields(); break;
      case Next::Save: next = Save(); break;
    }
  }
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::PromptField() {
  mode_ = EditorMode::None;
  record_ = FieldDefinitionRecord::Blank();
  ClearFieldDefinition(m_.screen);
  ShowFieldHelp(m_.screen, 1);
  if (auto_.on()) {
    record_.key = auto_.KeyText();
    m_.screen.locate(FieldRow(1), kFieldValueColumn);
    m_.screen.print(record_.key);
  }
  context_.SwitchFlag = "Y";
  m_.screen.locate(FieldRow(1), kFieldValueColumn);
  FieldEditResult result = FieldEdit(m_, context_, kFieldDefinitionsCopy, record_.key, FieldSpec{4, "L", 0, 0, ""});
  context_.SwitchFlag.clear();
  std::string entered = basic::FixedWidth(result.text, 4);
  exit_ = result.exit;
  const std::string upper = basic::UCase(entered);

  if (upper == "MORE") HandOver("JEX1");
  if (upper == "MAKE") HandOver("JEX3");
  if (upper.find('*') != std::string::npos) return Next::PromptField;
  if (exit_ == FieldExit::PageUp || exit_ == FieldExit::PageDown) {
    command_ = exit_ == FieldExit::PageUp ? "PU" : "PD";  // the command line shows it
    // With no current record PgUp comes from the end of the index.
    if (position_ == 0 && index_.count() > 0 && exit_ == FieldExit::PageUp) position_ = index_.count() + 1;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (upper == "    ") HandOver("JEXM");
  if (upper == "N   ") {
    command_ = "N";
    carry_ = command_;
    return Next::CarryOut;
  }
  if (upper == "AUTO") {
    auto_.Start();
    entered = "10";
    // The field shows the prompt number from now on, as the next ones are offered.
    m_.screen.locate(FieldRow(1), kFieldValueColumn);
    m_.screen.print(auto_.KeyText());
  }
  const std::optional<std::string> key = PromptNumberKey(entered);
  if (!key) {
    ErrorTone(m_);
    return Next::PromptField;
  }
  return LookUp(*key);
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::LookUp(const std::string& key) {
  position_ = index_.find(key);
  // A key stored with leading zeros ("  05") names the same prompt number.
  const std::optional<int> number = PromptNumberOfKey(key);
  for (int p = 1; position_ > index_.count() && p <= index_.count(); ++p) {
    if (PromptNumberOfKey(index_.slot(p).key) == number) position_ = p;
  }
  if (position_ > index_.count()) {
    mode_ = EditorMode::New;
    record_.key = key;
    m_.screen.locate(24, 1);
    m_.screen.print(std::string(80, ' '));
    ClearMessageRow(m_.screen);
    ShowMessage(m_, "New record - Enter field data or <Esc/Enter> to abort", MessageMode::Show, kShowFieldMessage);
    field_ = 2;
    return Next::Fields;
  }
  const long record_number = index_.slot(position_).record_number;
  file_.read(m_, record_number);
  record_ = FieldDefinitionRecord::FromBytes(file_.buffer);
  if (record_.deleted()) {
    if (!ConfirmRestore(m_, kShowFieldMessage)) return Next::PromptField;
    record_.deleted_flag = ' ';
    Write(record_number);
  }
  ShowFieldDefinition(m_.screen, record_);
  return Next::CommandLine;
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::CommandLine() {
  ShowFieldHelp(m_.screen, 0);
  mode_ = EditorMode::Change;
  DrawFieldCommandLine(m_.screen);
  command_.clear();
  // A command typed here is not led by an arrow: the decimals of a letters field named by
  // "9" pass to no neighbouring field.
  exit_ = FieldExit::Enter;
  for (;;) {
    m_.screen.locate(24, 71);
    m_.screen.print(command_);
    const std::string key = m_.keyboard.wait_key();
    if (dos::IsExtendedKey(key)) {
      const uint8_t scan = dos::ScanCode(key);
      if (scan == dos::kScanLeft) HandOver("JEX1");
      if (scan == dos::kScanRight) HandOver("JEX3");
      if (scan == dos::kScanPgUp) command_ = "PU";
      if (scan == dos::kScanPgDn) command_ = "PD";
      carry_ = command_;
      return Next::CarryOut;
    }
    const std::string upper = basic::UCase(key);
    if (upper == "B" || upper == "A" || upper == "N" || upper == "D" || upper == "S") {
      command_ = upper;
      carry_ = command_;
      return Next::CarryOut;
    }
    if (key == "\r") {
      carry_ = command_;
      return Next::CarryOut;
    }
    if (key == "\x1b" || key == "\b") return Next::CommandLine;
    if (command_.size() + key.size() > kLongestCommand) {
      ErrorTone(m_);
      continue;
    }
    command_ += key;
  }
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::CarryOut() {
  attribute_entries_ = 0;
  if (carry_.empty()) {
    if (auto_.on()) auto_.Advance(record_, width_text_);
    return Next::PromptField;
  }
  const std::string text = basic::UCase(carry_);
  if (text != "PU" && text != "PD") DrawFieldActiveKeys(m_.screen);
  if (text == "1") {
    ShowMessage(m_, "Can not change index - Press any key", MessageMode::Tone, kShowFieldMessage);
    return Next::CommandLine;
  }
  if (const int n = FieldCommand(text)) {
    field_ = n;
    return Next::Fields;
  }
  if (text == "A") {
    mode_ = EditorMode::All;
    field_ = 2;
    return Next::Fields;
  }
  if (text == "N" || text == "PD" || text == "B" || text == "PU") {
    const char direction = text == "N" || text == "PD" ? 'F' : 'B';
    return Step(direction) == "A" ? Next::PromptField : Next::CommandLine;
  }
  if (text == "D") {
    const long record_number = CurrentRecordNumber();
    if (record_number > 0) {
      record_.deleted_flag = 'D';
      Write(record_number);
      record_.deleted_flag = ' ';
    }
    return Next::PromptField;
  }
  if (text == "S") {
    ShowMessage(m_, "Sorting file - Please wait", MessageMode::Show, kShowFieldMessage);
    const long record_number = CurrentRecordNumber();
    SortDefinitionIndex(index_);
    // The current record keeps its place by its record number, not by its old slot.
    for (int p = 1; p <= index_.count(); ++p)
      if (index_.slot(p).record_number == record_number) position_ = p;
    ShowMessage(m_, "", MessageMode::Clear, kShowFieldMessage);
    return Next::CommandLine;
  }
  if (text == "M") HandOver("JEX3");
  return Next::CommandLine;
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::EditFields() {
  for (;;) {
    const int n = field_;
    switch (RunField(n)) {
      case Rule::Again: continue;
      case Rule::DropChange: return Next::PromptField;
      case Rule::SaveNow: return Next::Save;
      case Rule::Accepted: break;
    }
    if (mode_ == EditorMode::Change || exit_ != FieldExit::Enter || n == kDefinitionFields) return Next::Save;
    if (n == 2) DrawFieldActiveKeys(m_.screen);
    field_ = n + 1;
  }
}

FieldDefinitionsEditor::Next FieldDefinitionsEditor::Save() {
  Sync();
  SaveDefinitionRecord(m_, file_, index_, position_, mode_, abort_, kShowFieldMessage);
  if (abort_ == "Y") HandOver("JEXM");
  if (exit_ == FieldExit::Enter) return Next::CommandLine;
  if (exit_ == FieldExit::PageDown || exit_ == FieldExit::PageUp) {
    if (Step(exit_ == FieldExit::PageDown ? 'F' : 'B') == "A") return Next::PromptField;
    // The record stepped to is a stored one: a field number or "A" of the last command
    // line is repeated on it; any other command text leaves it at the command line.
    mode_ = EditorMode::Change;
    if (FieldCommand(command_) == 0 && command_ != "A") return Next::CommandLine;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (mode_ == EditorMode::New) mode_ = EditorMode::NewSaved;
  int n = field_;
  if (exit_ == FieldExit::Up) {
    if (n == 2) ErrorTone(m_); else --n;
  } else if (exit_ == FieldExit::Down) {
    if (n == kDefinitionFields) ErrorTone(m_); else ++n;
  } else {
    Write(CurrentRecordNumber());
    return Next::PromptField;
  }
  carry_ = std::to_string(n);
  return Next::CarryOut;
}

std::string FieldDefinitionsEditor::Step(char direction) {
  return StepRecord(m_, file_, index_, direction, position_, kStepStyle);
}

void FieldDefinitionsEditor::HandOver(std::string_view program) {
  m_.launcher.hand_over(m_, settings_.program_dir + std::string(program));
}

long FieldDefinitionsEditor::CurrentRecordNumber() const {
  if (position_ < 1 || position_ > index_.count()) return 0;
  return index_.slot(position_).record_number;
}

void FieldDefinitionsEditor::Write(long record_number) {
  if (record_number < 1) return;
  Sync();
  file_.write(m_, record_number);
}

}  // namespace jex::form
