// System setup's settings editor: finds the settings record of "JEXS.DAT" (creating it as
// record 1 when there is none), shows it, and edits its fields from the command line, by
// number or all at once, rewriting "printer.dat" when a printer-code field is accepted.
// It ends by starting the main menu.
#pragma once

#include <string>

#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/record_file.h"
#include "common/record_index.h"
#include "common/records/setup_record.h"
#include "dos/machine.h"

namespace jex::setup {

class SetupEditor {
 public:
  explicit SetupEditor(dos::Machine& m) : m_(m) {}
  // Runs to the hand-over to the main menu (directly or through the error trap).
  void Run();

 private:
  enum class Next { StartRecord, CommandLine, Dispatch, Fields, Save };

  // The file numbers of "JEXS.DAT" and "printer.dat".
  static constexpr int kSettingsFile = 1;
  static constexpr int kPrinterFile = 2;

  void Body();
  void OpenFiles();
  Next StartRecord();
  Next CommandLine();
  Next Dispatch();
  Next EditFields();
  Next Save();

  // Edits field n until its value is accepted; the key that ended the edit goes to exit_.
  void EditField(int n);
  // Applies field n's rule to the typed text and stores it; false when it is refused.
  bool Accept(int n, const std::string& typed);
  // Refuses a value: the error tone and the message on row 25 until a key.
  void Refuse(std::string_view message);
  // Rewrites the printer codes record from both printer-code fields of the record.
  void WritePrinterCodes();

  void Load(int record_number);
  // The record in memory into the file buffer.
  void StoreBuffer();
  void ShowBuffer();
  // The prefix of the main menu's path: the program directory of the record in memory,
  // or the running suite's directory when it names none.
  std::string ProgramPrefix() const;
  [[noreturn]] void StartMenu();

  dos::Machine& m_;
  FieldEditContext context_;
  RecordFile file_;
  DefinitionIndex index_;
  SetupRecord record_;
  int position_ = 0;
  int field_ = 1;
  EditorMode mode_ = EditorMode::None;
  std::string entry_;      // typed at the command line
  FieldExit exit_ = FieldExit::Enter;  // of the last field edit
  std::string abort_;
};

}  // namespace jex::setup
