// The form header editor's look-up, restore, command line, field edits and saving.
#include "form/header_editor.h"

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/error_tone.h"
#include "common/file_in_use.h"
#include "common/error_trap.h"
#include "common/message_line.h"
#include "common/record_saving.h"
#include "common/restore_question.h"
#include "common/records/form_file.h"
#include "dos/extended_keys.h"
#include "form/header_screen.h"

namespace jex::form {
namespace {

constexpr int kFormFile = 1;
constexpr int kSettingsFile = 1;
// The typed command text stays left of column 80, so it never wraps or scrolls row 24.
constexpr size_t kLongestCommand = 17;

}  // namespace

void FormHeaderEditor::Run() {
  RunWithErrorTrap(m_, kFormHeaderTrap, settings_.program_dir, [this] { Body(); });
}

void FormHeaderEditor::Body() {
  settings_ = ReadSuiteSettings(m_, kSettingsFile);
  name_ = basic::RTrim(ReadActiveName(m_));
  if (!IsDatabaseName(name_)) HandOver("JEX2");

  m_.files.open(FormFileName(name_), dos::FileMode::Random, kFormFile, kFormRecordLength);
  file_.file_number = kFormFile;
  file_.layout = HeaderRecordLayout();
  file_.buffer.assign(kFormRecordLength, 0);
  index_ = BuildDefinitionIndex(m_, file_, kSizedDefinitionIndex);

  DrawHeaderScreen(m_.screen);
  if (!HoldDefinitionFile(m_, FormFileName(name_))) HandOver("JEX0");
  if (!HoldsFormHeaders(index_, m_.files.lof(kFormFile))) {
    ShowMessage(m_, NotAFormFileMessage(name_), MessageMode::Tone);
    HandOver("JEX0");
  }

  Next next = Next::Start;
  for (;;) {
    switch (next) {
      case Next::Start: next = StartRecord(); break;
      case Next::LookUp: next = LookUp(); break;
      case Next::CommandLine: next = CommandLine(); break;
      case Next::CarryOut: next = CarryOut(); break;
      case Next::Fields: next = EditFields(); break;
    }
  }
}

FormHeaderEditor::Next FormHeaderEditor::StartRecord() {
  mode_ = EditorMode::None;
  // The texts and the re-sort flag are blanked; the unused bytes and the deleted flag keep
  // what the buffer holds.
  header_.key = "    ";
  for (int n = 1; n <= kHeaderFields; ++n) SetHeaderValue(header_, n, "");
  ClearHeaderFields(m_.screen);
  header_.key = std::string(kHeaderKey);
  return Next::LookUp;
}

FormHeaderEditor::Next FormHeaderEditor::LookUp() {
  position_ = index_.find(kHeaderKey);
  if (position_ > index_.count()) {
    mode_ = EditorMode::New;
    ErrorTone(m_);
    ShowMessage(m_, "New DataBase! Accept or change data or <Esc/Enter> to abort", MessageMode::Show);
    field_ = 1;
    return Next::Fields;
  }
  const long record_number = index_.slot(position_).record_number;
  Load(record_number);
  if (header_.deleted()) AskRestore(record_number);
  ShowHeaderRecord(m_.screen, header_);
  return Next::CommandLine;
}

void FormHeaderEditor::AskRestore(long record_number) {
  // Every asking waits for its own key; only the first sounds the tone. Left Arrow and "Q"
  // leave for data base selection and the main menu, as at the command line.
  MessageMode mode = MessageMode::Tone;
  for (;;) {
    const std::string answer = ShowMessage(m_, kRestoreQuestion, mode);
    if (answer == "Y" || answer == "y") {
      header_.deleted_flag = ' ';
      Store(record_number);
      return;
    }
    if (dos::ScanCode(answer) == dos::kScanLeft) HandOver("JEX0");
    if (answer == "Q" || answer == "q") HandOver("JEXM");
    mode = MessageMode::Wait;
    ClearHeaderFields(m_.screen);
    Load(record_number);
  }
}

FormHeaderEditor::Next FormHeaderEditor::CommandLine() {
  DrawHeaderCommandLine(m_.screen);
  if (remembered_mode_ == EditorMode::None) remembered_mode_ = mode_;
  mode_ = EditorMode::Change;
  typed_.clear();
  for (;;) {
    m_.screen.locate(24, 63);
    m_.screen.print(typed_);
    const std::string key = m_.keyboard.wait_key();
    if (dos::IsExtendedKey(key)) {
      const uint8_t scan = dos::ScanCode(key);
      if (scan == dos::kScanRight) HandOver("JEX2");
      if (scan == dos::kScanLeft) HandOver("JEX0");
      return Next::CommandLine;
    }
    if (key == "A" || key == "a") {
      typed_ = "A";
      return Next::CarryOut;
    }
    if ((key == "Q" || key == "q") && remembered_mode_ != EditorMode::New) {
      mode_ = EditorMode::None;
      HandOver("JEXM");
    }
    if (key == "\r") return Next::CarryOut;
    if (typed_.size() + key.size() > kLongestCommand) {
      ErrorTone(m_);
      continue;
    }
    typed_ += key;
  }
}

FormHeaderEditor::Next FormHeaderEditor::CarryOut() {
  if (typed_.empty()) HandOver("JEX2");
  DrawHeaderActiveKeys(m_.screen);
  std::string text = basic::UCase(typed_);
  if (text[0] == '0') text = text.substr(1, 1);
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '7') {
    field_ = text[0] - '0';
    return Next::Fields;
  }
  if (text == "A") {
    mode_ = EditorMode::All;
    field_ = 1;
    return Next::Fields;
  }
  return Next::CommandLine;
}

FormHeaderEditor::Next FormHeaderEditor::EditFields() {
  for (;;) {
    const int n = field_;
    const HeaderFieldSpec& spec = HeaderField(n);
    ShowHeaderHelp(m_.screen, n);
    if (mode_ == EditorMode::New) {
      const std::string defaults[kHeaderFields + 1] = {"", name_, name_, "", "", settings_.author,
                                                       settings_.exit_program, "N"};
      if (n != 3 && n != 4) {
        SetHeaderValue(header_, n, defaults[n]);
        m_.screen.locate(spec.row, 28);
        m_.screen.print(HeaderValue(header_, n));
      }
    }
    m_.screen.locate(spec.row, 28);
    std::string value = HeaderValue(header_, n);
    FieldEditResult result = FieldEdit(m_, context_, kFormHeaderCopy, value, FieldSpec{spec.edit_width, "L", 0, 0, ""});
    exit_ = result.exit;
    SetHeaderValue(header_, n, result.text);

    if (n == 1) {
      ClearMessageRow(m_.screen);
      if (basic::RTrim(header_.program_name).empty() && mode_ != EditorMode::Change) {
        m_.files.close_all();
        m_.screen.cls();
        HandOver("JEX0");
      }
    }
    if (n == 3) {
      const size_t length = basic::RTrim(header_.title).size();
      if (length == 1 || length == 2) {
        ErrorTone(m_);
        continue;
      }
    }
    if (mode_ == EditorMode::Change || exit_ != FieldExit::Enter || n == kHeaderFields) return Save();
    if (n == 1) DrawHeaderActiveKeys(m_.screen);
    field_ = n + 1;
  }
}

FormHeaderEditor::Next FormHeaderEditor::Save() {
  SetBuffer(header_.ToBytes());
  SaveRecord(m_, file_, index_, position_, mode_, abort_, kShowMessage);
  const long header_record = index_.slot(position_).record_number;
  if (mode_ == EditorMode::New) {
    SetBuffer(FormStampRecord::ForNewHeader(header_, m_.clock.time_text(), m_.clock.date_text()).bytes);
    SaveRecord(m_, file_, index_, position_, EditorMode::New, abort_, kShowMessage);
    Load(header_record);
  } else if (mode_ == EditorMode::Change || mode_ == EditorMode::All) {
    // The stamp record is the one whose key is "**  ".
    const int stamp = index_.find(kStampKey);
    if (stamp <= index_.count()) {
      const long stamp_record = index_.slot(stamp).record_number;
      file_.read(m_, stamp_record);
      FormStampRecord record = FormStampRecord::FromBytes(file_.buffer);
      record.set_changed(m_.clock.time_text(), m_.clock.date_text());
      SetBuffer(record.bytes);
      file_.write(m_, stamp_record);
    }
    Load(header_record);
  }
  if (abort_ == "Y") HandOver("JEXM");
  if (exit_ == FieldExit::Enter) return Next::CommandLine;
  if (mode_ == EditorMode::New) mode_ = EditorMode::NewSaved;

  int n = field_;
  if (exit_ == FieldExit::Up) {
    if (n == 1) ErrorTone(m_); else --n;
  } else if (exit_ == FieldExit::Down) {
    if (n == kHeaderFields) ErrorTone(m_); else ++n;
  } else {
    return Next::LookUp;
  }
  typed_ = std::to_string(n);
  return Next::CarryOut;
}

void FormHeaderEditor::HandOver(std::string_view program) {
  m_.launcher.hand_over(m_, settings_.program_dir + std::string(program));
}

void FormHeaderEditor::Load(long record_number) {
  file_.read(m_, record_number);
  header_ = FormHeaderRecord::FromBytes(file_.buffer);
}

void FormHeaderEditor::Store(long record_number) {
  SetBuffer(header_.ToBytes());
  file_.write(m_, record_number);
}

}  // namespace jex::form
