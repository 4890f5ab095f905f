// The report and inquiry definitions editors: the start and their part of the record
// cycle.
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
#include "common/records/form_file.h"
#include "common/records/settings_file.h"
#include "common/title_box.h"
#include "dos/extended_keys.h"

namespace jex::definition_editor {

namespace {

// Runs an editor from start-up to the hand-over to the menu. Start settles the data base name,
// checks the form, locks the definition file and builds its index; the record cycle of the base
// class then works on that file, index and position, so Start must finish first. The cycle comes
// back here through the overridden hooks, while the derived programs build their fields on the
// Edit, ProgramNameField and ListEdit helpers. BackToMenu can end the run at several points and
// does not return, so the code after such a call relies on the condition it tested.
constexpr int kFormFile = 1;
constexpr int kDefinitionFile = 2;
constexpr int kSettingsFile = 3;

// The cycle as the report and inquiry definitions editors run it.
CycleStyle CycleOf(const EditorStyle& style) {
  return CycleStyle{
      .generator = style.generator,
      .left_program = "JEXM",
      .last_field = style.last_field,
      .command_column = 70,
      .longest_command = 10,  // the typed command stays left of column 80
      .message = kShowMessage,
      .step = kDefinitionEditorStep,
      .refuse_new_when_full = true,
      .new_record_clears_command = true,
      .repeat_field_commands_only = false,
      .other_exit_writes = false,
      .moved_field_remembered = true,
  };
}

}  // namespace

// The base class is built before style_ is set, so CycleOf reads the parameter. The style is kept
// by reference and must outlive the editor. The callbacks capture this and call virtual methods
// when a key arrives, by which time the derived class is complete.
DefinitionEditor::DefinitionEditor(dos::Machine& m, const EditorStyle& style)
    : RecordCycle(m, CycleOf(style)), style_(style) {
  context_.on_f1 = [this] { ShowFieldList(); };
  context_.on_f2 = [this] { Preview(); };
  context_.on_live_list = [this] { ShowSummary(); };
}

void DefinitionEditor::Run() {
  RunWithErrorTrap(m_, kDefinitionEditorTrap, program_dir_, [this] {
    Start();
    Cycle();
  });
}

void DefinitionEditor::Start() {
  dos::Screen& screen = m_.screen;
  ClearProgramScreen(screen);
  screen.color(0, 7);
  name_ = basic::RTrim(ReadActiveName(m_));
  // Read before the name prompt, because the prompt's field editor works with context_ and its
  // program directory.
  program_dir_ = ReadSuiteSettings(m_, kSettingsFile).program_dir;
  context_.program_dir = program_dir_;
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  if (name_.empty() || !IsDatabaseName(name_)) {
    name_ = AskDefinitionDatabase(m_, context_, {style_.copy, style_.lists_form_files});
    // Leaving with an empty name also clears the mailbox, since BackToMenu writes name_ there.
    if (name_.empty()) BackToMenu();
  }
  ClearProgramScreen(screen);
  screen.color(0, 7);
  // Puts a name typed at the prompt into the mailbox as well; one that came from the mailbox is
  // simply written back.
  WriteActiveName(m_, name_);
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  // Comes before the definition file is opened, so a form that is too small ends the program
  // without touching or locking that file.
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
  // LoadRecord must run before ShowRecord, which shows the values in hand and not the buffer.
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
  // With no records the form is not read and fields_ stays empty. The record count is then checked
  // first, and the fields are looked at when the count has passed.
  if (records > 0) fields_ = definitions::ReadFormFields(m_, kFormFile, LiveFieldIndex(m_, kFormFile));
  if (!definitions::CheckFormRecords(records).ok() || !definitions::CheckFormFields(fields_, style_.kind).ok()) {
    ErrorTone(m_);
    PopUpBox(m_.screen, "JEX Error <> ", "Warning... You have not entered any database information in Form",
             "Specification.  You must enter at least two records before you can",
             "create any Reports or Inquiries.  Press any key to return to the", "JEX main selector.");
    m_.keyboard.wait_key();
    BackToMenu();
  }
  // Derived from fields_, so it has to follow the reading of the form; the list checks receive
  // both tables through Lists.
  headings_ = definitions::FieldHeadingTable(fields_, style_.width_rule);
}

void DefinitionEditor::StartPrompt() {
  // Blanks the key too, and EditNumber starts from Key(), so the prompt opens with an empty
  // number.
  ResetRecord();
  position_ = 0;
  ClearNumberScreen();
  HelpBox(1, style_.number_help);
  field_ = 1;
}

void DefinitionEditor::ClearNumberScreen() {
  dos::Screen& screen = m_.screen;
  screen.color(15, 1);
  PrintAt(screen, 6, 24, std::string(4, ' '));
  PrintAt(screen, 8, 16, std::string(8, ' '));
  ClearFields();
  PrintAt(screen, 24, 1, std::string(80, ' '));
  ClearMessageRow(screen);
  PrintAt(screen, 25, 3, "Enter Field Number, <N> for next, <PgUp>, <PgDn>, or <Esc/Enter> to exit");
}

FieldEditResult DefinitionEditor::EditNumber() {
  std::string value = Key();
  const FieldEditResult result = Edit(1, 6, 24, value, FieldSpec{4});
  // Padded to 4 characters whatever was typed, so keys keep one width.
  SetKey(basic::FixedWidth(result.text, 4));
  return result;
}

std::optional<std::string> DefinitionEditor::PromptKey(const std::string& typed) {
  return definitions::DefinitionKey(typed);
}

// Writes the record already in the buffer with its deletion flag blanked. StoreRecord is not
// called, so values in hand are replaced by the buffer's and do not reach the file.
void DefinitionEditor::Restore(long record_number) {
  file_.set_flag(' ');
  LoadRecord();
  file_.write(m_, record_number);
}

// StoreRecord comes first so that the record on disk keeps the values in hand beside its "D".
// Afterwards the flag is blanked in the buffer alone; otherwise a later write of that buffer could
// mark another record as deleted.
void DefinitionEditor::MarkDeleted(long record_number) {
  StoreRecord();
  file_.set_flag('D');
  file_.write(m_, record_number);
  file_.set_flag(' ');
  LoadRecord();
}

void DefinitionEditor::DrawCommandLine() {
  dos::Screen& screen = m_.screen;
  // Called first because the help box and rows 24 and 25 are drawn over the screen it leaves.
  BeforeCommandLine();
  HelpBox("JEX Help - <>", style_.command_help);
  PrintAt(screen, 24, 1, std::string(80, ' '));
  ClearMessageRow(screen);
  screen.set_cursor_visible(true);
  screen.color(0, 7);
  PrintAt(screen, 24, style_.command_column, " FIELD #, PgUp, PgDn, All, Delete, Sort, \xAF  or <Enter> ");
  screen.color(15, 1);
  screen.print("  ");
}

// True means the key was used up here; false hands it back to the cycle. F1 and F2 do the same as
// the callbacks set in the constructor, which serve the field editor.
bool DefinitionEditor::CommandKey(uint8_t scan) {
  if (scan == dos::kScanF1) {
    ShowFieldList();
    return true;
  }
  if (scan == dos::kScanF2) {
    Preview();
    return true;
  }
  return false;
}

void DefinitionEditor::ActiveKeysLine() { DrawActiveKeys(m_.screen, 6, ActiveKeysBlanks::FieldColour); }

FieldEditResult DefinitionEditor::Edit(int n, int row, int col, std::string& value, const FieldSpec& spec) {
  field_ = n;
  m_.screen.color(15, 1);
  m_.screen.locate(row, col);
  FieldEditResult result = FieldEdit(m_, context_, style_.copy, value, spec);
  // Keeps the way the field was left in exit_, beside the field number in field_, for code that
  // does not see the returned result.
  exit_ = result.exit;
  return result;
}

void DefinitionEditor::HelpBox(std::string_view title, const std::array<std::string_view, 4>& lines) {
  PopUpBox(m_.screen, title, lines[0], lines[1], lines[2], lines[3]);
}

void DefinitionEditor::HelpBox(int field, const std::array<std::string_view, 4>& lines) {
  HelpBox(HelpBoxTitle(field), lines);
}

DefinitionEditor::Rule DefinitionEditor::ProgramNameField(std::string& name, char letter) {
  // The default is offered for a new record whose name is still blank, so a name already typed
  // survives a refused check and a second pass.
  if (mode_ == EditorMode::New && basic::RTrim(name).empty()) name = DefaultName(letter);
  m_.screen.color(15, 1);
  PrintAt(m_.screen, 8, 16, definitions::FixedWidth(name, 8));
  std::string value = name;
  const FieldEditResult result = Edit(2, 8, 16, value, FieldSpec{8});
  name = definitions::FixedWidth(result.text, 8);
  ClearMessageRow(m_.screen);
  // A blank name gives up the record except in Change mode, where it goes on to the name check
  // like any other text.
  if (basic::RTrim(result.text).empty() && mode_ != EditorMode::Change) return Rule::Abandon;
  // A name names the program's source, batch and include files: it must be a usable
  // file name and clash with no other program of this data base.
  return Checked(CheckName(result.text));
}

DefinitionEditor::Rule DefinitionEditor::ListEdit(int n, int row, std::string& list, definitions::ListField which,
                                                  bool label_style, bool& summary, bool on) {
  dos::Screen& screen = m_.screen;
  // Set before ShowSummary so that the first summary already has the list as it stands, before a
  // key is pressed.
  context_.LiveListText = definitions::FixedWidth(list, 50);
  summary = on;
  ShowSummary();
  screen.color(15, 1);
  PrintAt(screen, row, 16, definitions::FixedWidth(list, 50));
  context_.LiveListFlag = "y";
  std::string value = list;
  const FieldEditResult result = Edit(n, row, 16, value, FieldSpec{50});
  // The live flag and the summary switch are both turned off before the check, so a refusal and
  // its message do not run in live mode.
  context_.LiveListFlag = "n";
  summary = false;
  list = definitions::FixedWidth(result.text, 50);
  return Checked(definitions::CheckList(list, which, Lists(label_style)));
}

DefinitionEditor::Rule DefinitionEditor::Checked(const definitions::CheckResult& check) {
  if (check.ok()) return Rule::Accepted;
  Refuse(check);
  return Rule::Again;
}

void DefinitionEditor::Refuse(const definitions::CheckResult& result) {
  ShowMessage(m_, result.message, MessageMode::Tone);
}

definitions::CheckResult DefinitionEditor::CheckName(std::string_view name) {
  // A record being changed passes its own number, so its stored name does not clash with itself; a
  // new one passes 0.
  const long own = mode_ == EditorMode::New ? 0 : CurrentRecordNumber();
  return definitions::CheckProgramName(name, definitions::ReadProgramNames(m_, name_, style_.kind, own));
}

definitions::ListContext DefinitionEditor::Lists(bool label_style) const {
  // Holds pointers to this editor's tables, so the result must not be kept longer than the editor.
  return {style_.kind, label_style, &fields_, &headings_};
}

std::string DefinitionEditor::DefaultName(char letter) const {
  // Five characters and the letter leave two places for the number: "SALES", 'R' and "  12" give
  // "SALESR12". A third digit is cut off, and the name check still decides whether the result can
  // be used.
  if (name_.size() > 5) return "";
  std::string number = Key();
  // An all-blank key has no first non-blank, so npos erases the whole text and the name ends with
  // the letter.
  number.erase(0, number.find_first_not_of(' '));
  return (name_ + letter + basic::RTrim(number)).substr(0, 8);
}

void DefinitionEditor::BackToMenu() {
  WriteActiveName(m_, name_);
  HandOver("JEXM");
}

}  // namespace jex::definition_editor
