// The definitions editors' record cycle: start, number prompt, look-up, command line,
// commands, stepping, saving and hand-overs.
#include "common/definition_editor/definition_editor.h"

#include "basic/text.h"
#include "common/active_keys.h"
#include "common/active_name.h"
#include "common/database_name.h"
#include "common/definition_editor/database_prompt.h"
#include "common/error_tone.h"
#include "common/error_trap.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "common/print_at.h"
#include "common/record_saving.h"
#include "common/record_stepping.h"
#include "common/restore_question.h"
#include "common/records/form_file.h"
#include "common/records/settings_file.h"
#include "common/title_box.h"
#include "dos/extended_keys.h"

namespace jex::definition_editor {

namespace {

constexpr int kFormFile = 1;
constexpr int kDefinitionFile = 2;
constexpr int kSettingsFile = 3;
// The typed command stays left of column 80 (it starts in column 70).
constexpr size_t kLongestCommand = 10;

}  // namespace

DefinitionEditor::DefinitionEditor(dos::Machine& m, const EditorStyle& style) : m_(m), style_(style) {
  context_.on_f1 = [this] { ShowFieldList(); };
  context_.on_f2 = [this] { Preview(); };
  context_.on_live_list = [this] { ShowSummary(); };
}

void DefinitionEditor::Run() {
  RunWithErrorTrap(m_, kDefinitionEditorTrap, program_dir_, [this] {
    Start();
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
  });
}

void DefinitionEditor::Start() {
  dos::Screen& screen = m_.screen;
  ClearProgramScreen(screen);
  screen.color(0, 7);
  name_ = basic::RTrim(ReadActiveName(m_));
  program_dir_ = ReadSuiteSettings(m_, kSettingsFile).program_dir;
  context_.program_dir = program_dir_;
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  if (name_.empty() || !IsDatabaseName(name_)) {
    name_ = AskDefinitionDatabase(m_, context_, {style_.copy, style_.lists_form_files});
    if (name_.empty()) BackToMenu();
  }
  ClearProgramScreen(screen);
  screen.color(0, 7);
  WriteActiveName(m_, name_);
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  OpenForm();

  DrawLabels();
  const std::string definitions_file = name_ + std::string(style_.extension);
  m_.files.open(definitions_file, dos::FileMode::Random, kDefinitionFile, definitions::kDefinitionRecordLength);
  // One writer at a time: the file stays locked while this program runs.
  if (!m_.locks.lock(definitions_file)) {
    ShowMessage(m_, basic::UCase(definitions_file) + " is in use by another program - Press any key",
                MessageMode::Tone);
    BackToMenu();
  }
  file_.file_number = kDefinitionFile;
  file_.layout = {definitions::kDefinitionRecordLength, definitions::kKeyOffset, definitions::kKeyWidth,
                  definitions::kDeletedOffset};
  file_.buffer.assign(definitions::kDefinitionRecordLength, ' ');
  file_.display = [this] {
    LoadRecord();
    ShowRecord();
  };
  index_ = BuildDefinitionIndex(m_, file_, kFixedDefinitionIndex);
  SortDefinitionIndex(index_);
  position_ = 0;
}

void DefinitionEditor::OpenForm() {
  const std::string form = FormFileName(name_);
  // A missing form is too small; it is not created.
  long records = 0;
  if (m_.fs.exists(form)) {
    m_.files.open(form, dos::FileMode::Random, kFormFile, kFormRecordLength);
    records = FormRecordCount(m_.files.lof(kFormFile));
  }
  if (records > 0) fields_ = definitions::ReadFormFields(m_, kFormFile, LiveFieldIndex(m_, kFormFile));
  if (!definitions::CheckFormRecords(records).ok() || !definitions::CheckFormFields(fields_, style_.kind).ok()) {
    ErrorTone(m_);
    PopUpBox(m_.screen, "JEX Error <> ", "Warning... You have not entered any database information in Form",
             "Specification.  You must enter at least two records before you can",
             "create any Reports or Inquiries.  Press any key to return to the", "JEX main selector.");
    m_.keyboard.wait_key();
    BackToMenu();
  }
  headings_ = definitions::FieldHeadingTable(fields_, style_.width_rule);
}

DefinitionEditor::Next DefinitionEditor::Prompt() {
  mode_ = EditorMode::None;
  ResetRecord();
  position_ = 0;
  ClearFields();
  HelpBox(1, style_.number_help);
  field_ = 1;
  std::string value = Key();
  context_.SwitchFlag = "Y";
  const FieldEditResult result = Edit(1, 6, 24, value, FieldSpec{4});
  context_.SwitchFlag.clear();
  const std::string typed = basic::FixedWidth(result.text, 4);
  SetKey(typed);
  exit_ = result.exit;
  const std::string upper = basic::UCase(typed);

  if (upper == "MAKE") HandOver(style_.generator);
  if (exit_ == FieldExit::PageUp || exit_ == FieldExit::PageDown) {
    command_ = exit_ == FieldExit::PageUp ? "PU" : "PD";
    if (position_ == 0 && exit_ == FieldExit::PageUp && index_.count() > 0) position_ = index_.count() + 1;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (basic::RTrim(typed).empty()) BackToMenu();
  if (upper == "N   ") {
    command_ = "N";
    carry_ = command_;
    return Next::CarryOut;
  }
  return LookUp(definitions::DefinitionKey(typed));
}

DefinitionEditor::Next DefinitionEditor::LookUp(const std::string& key) {
  position_ = index_.find(key);
  if (position_ > index_.count()) {
    // A file that fills the index takes no new record; what it holds stays editable.
    if (index_.full() || index_.overflowed()) {
      ShowMessage(m_, "Can not add any more records this session - Restart", MessageMode::Tone);
      return Next::Prompt;
    }
    mode_ = EditorMode::New;
    command_.clear();
    SetKey(key);
    PrintAt(m_.screen, 24, 1, std::string(80, ' '));
    ClearMessageRow(m_.screen);
    ShowMessage(m_, "New record - Enter field data or <Esc/Enter> to abort", MessageMode::Show);
    field_ = 2;
    return Next::Fields;
  }
  const long record_number = index_.slot(position_).record_number;
  file_.read(m_, record_number);
  LoadRecord();
  if (file_.deleted()) {
    if (!ConfirmRestore(m_, kShowMessage)) return Next::Prompt;
    file_.set_flag(' ');
    LoadRecord();
    file_.write(m_, record_number);
  }
  ShowRecord();
  return Next::CommandLine;
}

DefinitionEditor::Next DefinitionEditor::CommandLine() {
  dos::Screen& screen = m_.screen;
  BeforeCommandLine();
  HelpBox("JEX Help - <>", style_.command_help);
  mode_ = EditorMode::Change;
  PrintAt(screen, 24, 1, std::string(80, ' '));
  ClearMessageRow(screen);
  screen.set_cursor_visible(true);
  screen.color(0, 7);
  PrintAt(screen, 24, style_.command_column, " FIELD #, PgUp, PgDn, All, Delete, Sort, \xAF  or <Enter> ");
  screen.color(15, 1);
  screen.print("  ");
  command_.clear();
  exit_ = FieldExit::Enter;
  for (;;) {
    PrintAt(screen, 24, 70, command_);
    const std::string key = m_.keyboard.wait_key();
    if (dos::IsExtendedKey(key)) {
      const uint8_t scan = dos::ScanCode(key);
      if (scan == dos::kScanRight) HandOver(style_.generator);
      if (scan == dos::kScanLeft) HandOver("JEXM");
      if (scan == dos::kScanF1) {
        ShowFieldList();
        continue;
      }
      if (scan == dos::kScanF2) {
        Preview();
        continue;
      }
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

DefinitionEditor::Next DefinitionEditor::CarryOut() {
  if (carry_.empty()) return Next::Prompt;
  const std::string text = basic::UCase(carry_);
  if (text != "PU" && text != "PD") ActiveKeysLine();
  if (text == "1") {
    ShowMessage(m_, "Can not change index - Press any key", MessageMode::Tone);
    return Next::CommandLine;
  }
  for (int n = 2; n <= style_.last_field; ++n) {
    if (text == std::to_string(n)) {
      field_ = n;
      return Next::Fields;
    }
  }
  if (text == "A") {
    mode_ = EditorMode::All;
    field_ = 2;
    return Next::Fields;
  }
  if (text == "N" || text == "PD" || text == "B" || text == "PU") {
    const char direction = text == "N" || text == "PD" ? 'F' : 'B';
    return Step(direction) == "A" ? Next::Prompt : Next::CommandLine;
  }
  if (text == "D") {
    const long record_number = CurrentRecordNumber();
    if (record_number > 0) {
      StoreRecord();
      file_.set_flag('D');
      file_.write(m_, record_number);
      file_.set_flag(' ');
      LoadRecord();
    }
    return Next::Prompt;
  }
  if (text == "S") {
    ShowMessage(m_, "Sorting file - Please wait", MessageMode::Show);
    const long record_number = CurrentRecordNumber();
    SortDefinitionIndex(index_);
    // The record in hand keeps its slot by its record number, not by its old position.
    for (int p = 1; p <= index_.count(); ++p)
      if (index_.slot(p).record_number == record_number) position_ = p;
    ShowMessage(m_, "", MessageMode::Clear);
    return Next::CommandLine;
  }
  if (text == "M") HandOver(style_.generator);
  return Next::CommandLine;
}

DefinitionEditor::Next DefinitionEditor::EditFields() {
  for (;;) {
    const int n = field_;
    switch (RunField(n)) {
      case Rule::Again: continue;
      case Rule::Abandon: return Next::Prompt;
      case Rule::Accepted: break;
    }
    if (mode_ == EditorMode::Change || exit_ != FieldExit::Enter || n == style_.last_field) return Next::Save;
    if (n == 2) ActiveKeysLine();
    field_ = n + 1;
  }
}

DefinitionEditor::Next DefinitionEditor::Save() {
  StoreRecord();
  SaveDefinitionRecord(m_, file_, index_, position_, mode_, abort_);
  if (abort_ == "Y") BackToMenu();
  if (exit_ == FieldExit::Enter) return Next::CommandLine;
  if (exit_ == FieldExit::PageDown || exit_ == FieldExit::PageUp) {
    if (Step(exit_ == FieldExit::PageDown ? 'F' : 'B') == "A") return Next::Prompt;
    mode_ = EditorMode::Change;
    carry_ = command_;
    return Next::CarryOut;
  }
  if (mode_ == EditorMode::New) mode_ = EditorMode::NewSaved;
  int n = field_;
  if (exit_ == FieldExit::Up) {
    if (n == 2) ErrorTone(m_); else --n;
  } else if (exit_ == FieldExit::Down) {
    if (n == style_.last_field) ErrorTone(m_); else ++n;
  }
  command_ = std::to_string(n);
  carry_ = command_;
  return Next::CarryOut;
}

std::string DefinitionEditor::Step(char direction) {
  return StepRecord(m_, file_, index_, direction, position_, kDefinitionEditorStep);
}

void DefinitionEditor::ActiveKeysLine() { DrawActiveKeys(m_.screen, 6); }

FieldEditResult DefinitionEditor::Edit(int n, int row, int col, std::string& value, const FieldSpec& spec) {
  field_ = n;
  m_.screen.color(15, 1);
  m_.screen.locate(row, col);
  FieldEditResult result = FieldEdit(m_, context_, style_.copy, value, spec);
  exit_ = result.exit;
  return result;
}

void DefinitionEditor::HelpBox(std::string_view title, const std::array<std::string_view, 4>& lines) {
  PopUpBox(m_.screen, title, lines[0], lines[1], lines[2], lines[3]);
}

void DefinitionEditor::HelpBox(int field, const std::array<std::string_view, 4>& lines) {
  const std::string number = field < 10 ? "0" + std::to_string(field) : std::to_string(field);
  HelpBox("JEX Help - " + number, lines);
}

void DefinitionEditor::Refuse(const definitions::CheckResult& result) {
  ShowMessage(m_, result.message, MessageMode::Tone);
}

definitions::CheckResult DefinitionEditor::CheckName(std::string_view name) {
  const long own = mode_ == EditorMode::New ? 0 : CurrentRecordNumber();
  return definitions::CheckProgramName(name, definitions::ReadProgramNames(m_, name_, style_.kind, own));
}

definitions::ListContext DefinitionEditor::Lists(bool label_style) const {
  return {style_.kind, label_style, &fields_, &headings_};
}

std::string DefinitionEditor::DefaultName(char letter) const {
  if (name_.size() > 5) return "";
  std::string number = Key();
  number.erase(0, number.find_first_not_of(' '));
  return (name_ + letter + basic::RTrim(number)).substr(0, 8);
}

long DefinitionEditor::CurrentRecordNumber() const {
  if (position_ < 1 || position_ > index_.count()) return 0;
  return index_.slot(position_).record_number;
}

void DefinitionEditor::HandOver(std::string_view program) {
  m_.launcher.hand_over(m_, program_dir_ + std::string(program));
}

void DefinitionEditor::BackToMenu() {
  WriteActiveName(m_, name_);
  HandOver("JEXM");
}

}  // namespace jex::definition_editor
