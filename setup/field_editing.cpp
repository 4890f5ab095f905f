// The settings editor's field edits, the rules applied to accepted values, the printer
// codes file, and the saving and stepping that follow an edit.
#include <algorithm>

#include "basic/text.h"
#include "common/error_tone.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "common/record_saving.h"
#include "common/record_stepping.h"
#include "setup/printer_codes.h"
#include "setup/setup_editor.h"
#include "setup/setup_fields.h"
#include "setup/setup_screen.h"
#include "setup/value_rules.h"

namespace jex::setup {

namespace {

size_t Width(const SetupField& field) { return static_cast<size_t>(field.width); }

}  // namespace

SetupEditor::Next SetupEditor::EditFields() {
  for (;;) {
    EditField(field_);
    // The first field's edit ends the new-record message.
    if (field_ == 1) ClearMessageRow(m_.screen);
    if (exit_ != FieldExit::Enter || mode_ == EditorMode::Change || field_ == kSetupFieldCount) return Next::Save;
    ++field_;
    if (field_ == 2) DrawActiveKeys(m_.screen);
  }
}

void SetupEditor::EditField(int n) {
  const SetupField& field = SetupFieldAt(n);
  ShortPopUpBox(m_.screen, HelpBoxTitle(n), field.help[0], field.help[1], field.help[2]);
  if (mode_ == EditorMode::New && !field.default_value.empty()) {
    record_.*field.value = basic::FixedWidth(field.default_value, Width(field));
    ShowFieldValue(m_.screen, record_, n);
  }
  std::string value = basic::FixedWidth(record_.*field.value, Width(field));
  for (;;) {
    m_.screen.locate(field.row, kValueColumn);
    const FieldEditResult result = FieldEdit(m_, context_, kSetupCopy, value, FieldSpec{field.width, "L"});
    exit_ = result.exit;
    if (Accept(n, result.text)) return;
    value = result.text;  // edited again as typed
  }
}

bool SetupEditor::Accept(int n, const std::string& typed) {
  const SetupField& field = SetupFieldAt(n);
  std::string value = basic::FixedWidth(typed, Width(field));
  switch (field.rule) {
    case FieldRule::Directory: {
      const std::optional<std::string> dir = DirectoryValue(value, Width(field));
      if (!dir) {
        Refuse("No room for the \\ after this path - Press any key");
        return false;
      }
      value = *dir;
      break;
    }
    case FieldRule::UpperCase: value = basic::UCase(value); break;
    case FieldRule::CapitalisedWords: value = CapitalisedWords(value); break;
    case FieldRule::PrinterCodes:
      if (ConvertTypedCodes(basic::RTrim(value)).out_of_range) {
        Refuse("A printer code must be \\000 to \\255 - Press any key");
        return false;
      }
      break;
  }
  record_.*field.value = basic::FixedWidth(value, Width(field));
  ShowFieldValue(m_.screen, record_, n);
  if (field.rule == FieldRule::PrinterCodes) WritePrinterCodes();
  return true;
}

void SetupEditor::Refuse(std::string_view message) {
  ClearMessageRow(m_.screen);
  // A refused value sounds the error tone; system setup's message line alone would not.
  ErrorTone(m_);
  ShowMessage(m_, message, MessageMode::Wait, kSetupMessage);
}

void SetupEditor::WritePrinterCodes() {
  const PrinterBytes bytes = PrinterCodes::FromTyped(record_.printer_on, record_.printer_off).ToBytes();
  m_.files.put(kPrinterFile, 1, bytes);
}

SetupEditor::Next SetupEditor::Save() {
  StoreBuffer();
  SaveRecord(m_, file_, index_, position_, mode_, abort_, kSetupMessage, NewRecordAt::IndexEnd);
  if (abort_ == "Y") StartMenu();
  if (exit_ == FieldExit::Enter) return Next::CommandLine;

  if (exit_ == FieldExit::PageDown || exit_ == FieldExit::PageUp) {
    const char direction = exit_ == FieldExit::PageDown ? 'F' : 'B';
    if (StepRecord(m_, file_, index_, direction, position_, kSetupStep) == StepResult::NoRecord) return Next::StartRecord;
    return Next::Dispatch;  // the same entry again, in the record reached
  }

  if (mode_ == EditorMode::New) mode_ = EditorMode::NewSaved;
  if (exit_ == FieldExit::Up) {
    field_ = std::max(1, field_ - 1);
  } else if (++field_ > kSetupFieldCount) {
    ErrorTone(m_, kSetupMessage.tone_ticks);
    field_ = kSetupFieldCount;
  }
  entry_ = std::to_string(field_);
  return Next::Dispatch;
}

}  // namespace jex::setup
