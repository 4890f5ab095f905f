// The settings editor's start, record look-up, command line and hand-over.
#include "setup/setup_editor.h"

#include <algorithm>

#include "basic/text.h"
#include "common/error_trap.h"
#include "common/file_in_use.h"
#include "dos/extended_keys.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "common/restore_question.h"
#include "common/title_box.h"
#include "setup/printer_codes.h"
#include "setup/setup_fields.h"
#include "setup/setup_screen.h"

namespace jex::setup {

namespace {

// The command-line letters that act at once, without Enter.
bool IsCommandLetter(const std::string& key) {
  return key.size() == 1 && std::string_view("BANDSbands").find(key[0]) != std::string_view::npos;
}

// Field number 1 to 10 of a command entry, or 0.
int FieldNumber(const std::string& entry) {
  for (int n = 1; n <= kSetupFieldCount; ++n)
    if (entry == std::to_string(n)) return n;
  return 0;
}

}  // namespace

void SetupEditor::Run() {
  try {
    Body();
  } catch (const dos::Error& e) {
    UnexpectedError(m_, kSetupTrap, e.code, ProgramPrefix());
  }
}

void SetupEditor::Body() {
  ClearProgramScreen(m_.screen);
  m_.screen.color(0, 7);
  OpenFiles();
  DrawTitleAndLabels(m_.screen);
  // A second copy of the suite in this directory is editing the settings: back to the menu.
  if (!HoldDefinitionFile(m_, kSettingsFileName, kSetupMessage) ||
      !HoldDefinitionFile(m_, kPrinterFileName, kSetupMessage))
    StartMenu();
  SortFieldIndex(index_);
  position_ = 0;

  Next next = Next::StartRecord;
  for (;;) {
    switch (next) {
      case Next::StartRecord: next = StartRecord(); break;
      case Next::CommandLine: next = CommandLine(); break;
      case Next::Dispatch: next = Dispatch(); break;
      case Next::Fields: next = EditFields(); break;
      case Next::Save: next = Save(); break;
    }
  }
}

void SetupEditor::OpenFiles() {
  m_.files.open(kSettingsFileName, dos::FileMode::Random, kSettingsFile, kSettingsRecordLength);
  m_.files.open(kPrinterFileName, dos::FileMode::Random, kPrinterFile, kPrinterRecordLength);
  file_.file_number = kSettingsFile;
  file_.layout = RecordLayout{kSettingsRecordLength, 0, 4, kSettingsRecordLength - 1};
  file_.buffer.assign(kSettingsRecordLength, ' ');
  file_.display = [this] {
    record_ = SetupRecord::FromBytes(file_.buffer);
    ShowBuffer();
  };
  // Only settings records are indexed: the main menu's record 2 is never offered, and a
  // file without a settings record gets its new one as record 1.
  index_ = BuildIndex(m_, file_, kSizedDefinitionIndex,
                      [](const RecordFile& f, const std::vector<uint8_t>& record) {
                        return f.key_of(record) == kSetupRecordKey;
                      });
  // Record 1 is the settings record whatever its key holds: with a damaged key its fields
  // are still shown and kept, and saving writes them back under the right key. A record 1
  // of zero bytes (the hole a menu's record 2 leaves in a new file) holds nothing.
  if (index_.count() == 0 && file_.records(m_) >= 1) {
    file_.read(m_, 1);
    if (std::any_of(file_.buffer.begin(), file_.buffer.end(), [](uint8_t b) { return b != 0; }))
      index_.append({1, std::string(kSetupRecordKey)});
  }
}

SetupEditor::Next SetupEditor::StartRecord() {
  mode_ = EditorMode::None;
  record_ = SetupRecord();
  ClearValueAreas(m_.screen);
  position_ = index_.find(kSetupRecordKey);
  if (position_ > index_.count()) {
    mode_ = EditorMode::New;
    record_.key = std::string(kSetupRecordKey);
    ShowMessage(m_, "New record - Enter field data or <ENTER> to abort", MessageMode::Show, kSetupMessage);
    field_ = 1;
    return Next::Fields;
  }
  const int record_number = index_.slot(position_).record_number;
  Load(record_number);
  record_.key = std::string(kSetupRecordKey);
  if (file_.deleted()) {
    // Declining leaves the program rather than asking again and again.
    if (!ConfirmRestore(m_, kSetupMessage)) StartMenu();
    record_.deleted.assign(1, ' ');  // not = " ": GCC 12 warns falsely (-Wrestrict)
    StoreBuffer();
    file_.write(m_, record_number);
  }
  ShowBuffer();
  return Next::CommandLine;
}

SetupEditor::Next SetupEditor::CommandLine() {
  ShortPopUpBox(m_.screen, kCommandLineHelpTitle, kCommandLineHelp[0], kCommandLineHelp[1], kCommandLineHelp[2]);
  mode_ = EditorMode::Change;
  DrawCommandLine(m_.screen);
  entry_.clear();
  for (;;) {
    ShowCommandEntry(m_.screen, entry_);
    const std::string key = m_.keyboard.wait_key();
    if (IsCommandLetter(key)) {
      entry_ = key;
      return Next::Dispatch;
    }
    if (key == "\r") return Next::Dispatch;
    if (key == "\x1b" || key == "\b" || dos::IsExtendedKey(key)) return Next::CommandLine;
    entry_ += key;
  }
}

SetupEditor::Next SetupEditor::Dispatch() {
  if (entry_.empty()) StartMenu();
  DrawActiveKeys(m_.screen);
  entry_ = basic::UCase(entry_);
  if (entry_[0] == '0') entry_ = entry_.substr(1, 1);
  if (const int n = FieldNumber(entry_)) {
    field_ = n;
    return Next::Fields;
  }
  if (entry_ == "A") {
    mode_ = EditorMode::All;
    field_ = 1;
    return Next::Fields;
  }
  return Next::CommandLine;
}

void SetupEditor::Load(int record_number) {
  file_.read(m_, record_number);
  record_ = SetupRecord::FromBytes(file_.buffer);
}

void SetupEditor::StoreBuffer() {
  const SettingsBytes bytes = record_.ToBytes();
  file_.buffer.assign(bytes.begin(), bytes.end());
}

void SetupEditor::ShowBuffer() { ShowRecord(m_.screen, record_); }

std::string SetupEditor::ProgramPrefix() const {
  return SuiteProgramDirectory(record_.ProgramDirectory(), m_.fs.program_dir());
}

void SetupEditor::StartMenu() {
  m_.files.close_all();
  m_.launcher.hand_over(m_, ProgramPrefix() + "JEXM");
}

}  // namespace jex::setup
