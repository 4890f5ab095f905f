// The definitions editors' record cycle: number prompt, look-up, command line, commands,
// stepping, editing the fields and saving.
#include "common/record_cycle.h"

#include "basic/text.h"
#include "common/error_tone.h"
#include "common/print_at.h"
#include "common/record_saving.h"
#include "common/restore_question.h"
#include "dos/extended_keys.h"

namespace jex {

void RecordCycle::Cycle() {
  Next next = Next::Prompt;
  for (;;) {
    switch (next) {
      case Next::Prompt: next = Prompt(); break;
      case Next::CommandLine: next = CommandLine(); break;
      case Next::CarryOut: next = CarryOut(); break;
      case Next::Fields: next = EditFields(); break;
      case Next::Save: next = Save(); break;
    }
  }
}

RecordCycle::Next RecordCycle::Prompt() {
  mode_ = EditorMode::None;
  StartPrompt();
  context_.SwitchFlag = "Y";
  const FieldEditResult result = EditNumber();
  context_.SwitchFlag.clear();
  const std::string typed = basic::FixedWidth(result.text, 4);
  exit_ = result.exit;
  const std::string upper = basic::UCase(typed);

  if (upper == "MAKE") HandOver(cycle_.generator);
  if (PromptAgain(upper)) return Next::Prompt;
  if (exit_ == FieldExit::PageUp || exit_ == FieldExit::PageDown) {
    command_ = exit_ == FieldExit::PageUp ? "PU" : "PD";  // the command line shows it
    // With no record in hand PgUp comes from the end of the index.
    if (position_ == 0 && exit_ == FieldExit::PageUp && index_.count() > 0) position_ = index_.count() + 1;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (basic::RTrim(typed).empty()) LeaveToMenu();
  if (upper == "N   ") {
    command_ = "N";
    carry_ = command_;
    return Next::CarryOut;
  }
  const std::optional<std::string> key = PromptKey(typed);
  if (!key) return Next::Prompt;
  return LookUp(*key);
}

RecordCycle::Next RecordCycle::LookUp(const std::string& key) {
  position_ = FindKey(key);
  if (position_ > index_.count()) {
    // A file that fills the index takes no new record; what it holds stays editable.
    if (cycle_.refuse_new_when_full && (index_.full() || index_.overflowed())) {
      ShowMessage(m_, "Can not add any more records this session - Restart", MessageMode::Tone, cycle_.message);
      return Next::Prompt;
    }
    mode_ = EditorMode::New;
    if (cycle_.new_record_clears_command) command_.clear();
    SetKey(key);
    PrintAt(m_.screen, 24, 1, std::string(80, ' '));
    ClearMessageRow(m_.screen);
    ShowMessage(m_, "New record - Enter field data or <Esc/Enter> to abort", MessageMode::Show, cycle_.message);
    field_ = 2;
    return Next::Fields;
  }
  const long record_number = index_.slot(position_).record_number;
  file_.read(m_, record_number);
  LoadRecord();
  if (RecordDeleted()) {
    if (!ConfirmRestore(m_, cycle_.message)) return Next::Prompt;
    Restore(record_number);
  }
  ShowRecord();
  return Next::CommandLine;
}

RecordCycle::Next RecordCycle::CommandLine() {
  dos::Screen& screen = m_.screen;
  DrawCommandLine();
  mode_ = EditorMode::Change;
  command_.clear();
  // A command typed here is not led by an arrow.
  exit_ = FieldExit::Enter;
  for (;;) {
    PrintAt(screen, 24, cycle_.command_column, command_);
    const std::string key = m_.keyboard.wait_key();
    if (dos::IsExtendedKey(key)) {
      const uint8_t scan = dos::ScanCode(key);
      if (scan == dos::kScanRight) HandOver(cycle_.generator);
      if (scan == dos::kScanLeft) HandOver(cycle_.left_program);
      if (CommandKey(scan)) continue;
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
    if (command_.size() + key.size() > cycle_.longest_command) {
      ErrorTone(m_);
      continue;
    }
    command_ += key;
  }
}

RecordCycle::Next RecordCycle::CarryOut() {
  BeforeCarryOut();
  if (carry_.empty()) {
    EmptyCommand();
    return Next::Prompt;
  }
  const std::string text = basic::UCase(carry_);
  if (text != "PU" && text != "PD") ActiveKeysLine();
  if (text == "1") {
    ShowMessage(m_, "Can not change index - Press any key", MessageMode::Tone, cycle_.message);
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
    return Step(direction) == StepResult::NoRecord ? Next::Prompt : Next::CommandLine;
  }
  if (text == "D") {
    const long record_number = CurrentRecordNumber();
    if (record_number > 0) MarkDeleted(record_number);
    return Next::Prompt;
  }
  if (text == "S") {
    ShowMessage(m_, "Sorting file - Please wait", MessageMode::Show, cycle_.message);
    const long record_number = CurrentRecordNumber();
    SortDefinitionIndex(index_);
    // The record in hand keeps its slot by its record number, not by its old position.
    for (int p = 1; p <= index_.count(); ++p)
      if (index_.slot(p).record_number == record_number) position_ = p;
    ShowMessage(m_, "", MessageMode::Clear, cycle_.message);
    return Next::CommandLine;
  }
  if (text == "M") HandOver(cycle_.generator);
  return Next::CommandLine;
}

RecordCycle::Next RecordCycle::EditFields() {
  for (;;) {
    const int n = field_;
    switch (RunField(n)) {
      case Rule::Again: continue;
      case Rule::Abandon: return Next::Prompt;
      case Rule::SaveNow: return Next::Save;
      case Rule::Accepted: break;
    }
    if (mode_ == EditorMode::Change || exit_ != FieldExit::Enter || n == cycle_.last_field) return Next::Save;
    if (n == 2) ActiveKeysLine();
    field_ = n + 1;
  }
}

RecordCycle::Next RecordCycle::Save() {
  StoreRecord();
  SaveDefinitionRecord(m_, file_, index_, position_, mode_, abort_, cycle_.message);
  if (abort_ == "Y") LeaveToMenu();
  if (exit_ == FieldExit::Enter) return Next::CommandLine;
  if (exit_ == FieldExit::PageDown || exit_ == FieldExit::PageUp) {
    if (Step(exit_ == FieldExit::PageDown ? 'F' : 'B') == StepResult::NoRecord) return Next::Prompt;
    mode_ = EditorMode::Change;
    if (cycle_.repeat_field_commands_only && FieldCommand(command_) == 0 && command_ != "A")
      return Next::CommandLine;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (mode_ == EditorMode::New) mode_ = EditorMode::NewSaved;
  int n = field_;
  if (exit_ == FieldExit::Up) {
    if (n == 2) ErrorTone(m_); else --n;
  } else if (exit_ == FieldExit::Down) {
    if (n == cycle_.last_field) ErrorTone(m_); else ++n;
  } else if (cycle_.other_exit_writes) {
    if (const long record_number = CurrentRecordNumber(); record_number > 0) {
      StoreRecord();
      file_.write(m_, record_number);
    }
    return Next::Prompt;
  }
  if (cycle_.moved_field_remembered) command_ = std::to_string(n);
  carry_ = std::to_string(n);
  return Next::CarryOut;
}

// "2" to the last field: the field a command names, else 0.
int RecordCycle::FieldCommand(const std::string& text) const {
  for (int n = 2; n <= cycle_.last_field; ++n)
    if (text == std::to_string(n)) return n;
  return 0;
}

StepResult RecordCycle::Step(char direction) {
  return StepRecord(m_, file_, index_, direction, position_, cycle_.step);
}

long RecordCycle::CurrentRecordNumber() const {
  if (position_ < 1 || position_ > index_.count()) return 0;
  return index_.slot(position_).record_number;
}

void RecordCycle::HandOver(std::string_view program) {
  m_.launcher.hand_over(m_, program_dir_ + std::string(program));
}

}  // namespace jex
