// The record cycle of the definitions editors, written once for the field definitions
// editor and the report and inquiry definitions editors: the number prompt with its words,
// the look-up with the restore question, the command line and its commands, stepping,
// editing the fields and saving. Each editor derives from RecordCycle, opens its files,
// and brings its record, its screens and its fields' rules; what differs in the cycle
// itself is in CycleStyle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/message_line.h"
#include "common/record_file.h"
#include "common/record_index.h"
#include "common/record_stepping.h"
#include "dos/machine.h"

namespace jex {

// What differs between the editors' copies of the cycle.
struct CycleStyle {
  std::string_view generator;     // "MAKE", "M" and the Right arrow hand over to it
  std::string_view left_program;  // the Left arrow at the command line hands over to it
  int last_field;                 // fields 2 to last_field
  int command_column;             // where the typed command shows on row 24
  size_t longest_command;         // the typed command stays left of column 80
  MessageLine message;            // where the cycle's messages show
  StepStyle step;
  // A new record is refused once the index is full.
  bool refuse_new_when_full;
  // A new record forgets the remembered command.
  bool new_record_clears_command;
  // After PgUp or PgDn in a field only a field number or "A" is repeated on the record
  // stepped to; any other command leaves it at the command line.
  bool repeat_field_commands_only;
  // A field edit ended by a key other than Enter, the arrows or PgUp/PgDn writes the
  // record and goes back to the number prompt; otherwise the same field is edited again.
  bool other_exit_writes;
  // The field an arrow (or other key) moves to becomes the remembered command.
  bool moved_field_remembered;
};

class RecordCycle {
 public:
  RecordCycle(dos::Machine& m, const CycleStyle& style) : m_(m), cycle_(style) {}
  virtual ~RecordCycle() = default;
  RecordCycle(const RecordCycle&) = delete;
  RecordCycle& operator=(const RecordCycle&) = delete;

 protected:
  // What a field's edit and check lead to.
  enum class Rule {
    Accepted,  // stored; the cycle goes on by the exit code
    Again,     // refused: the same field again
    Abandon,   // given up: the number prompt, nothing saved
    SaveNow,   // the record is saved at once
  };

  // The editor's part: its record, its screens, its fields.
  virtual void StartPrompt() = 0;                  // the record and screen of the number prompt
  virtual FieldEditResult EditNumber() = 0;        // the number field's edit
  // A word of the number prompt the editor knows: true to ask again.
  virtual bool PromptAgain(const std::string& upper) { (void)upper; return false; }
  // The key a typed number looks up; none to ask again.
  virtual std::optional<std::string> PromptKey(const std::string& typed) = 0;
  virtual int FindKey(const std::string& key) { return index_.find(key); }
  virtual void SetKey(const std::string& key) = 0;
  virtual void LoadRecord() = 0;                   // file_.buffer -> the editor's record
  virtual void StoreRecord() = 0;                  // the editor's record -> file_.buffer
  virtual bool RecordDeleted() const { return file_.deleted(); }
  virtual void Restore(long record_number) = 0;    // the deleted record taken back and written
  virtual void MarkDeleted(long record_number) = 0;
  virtual void ShowRecord() = 0;
  virtual void DrawCommandLine() = 0;
  // An extended key at the command line the editor acts on: true when it did.
  virtual bool CommandKey(uint8_t scan) { (void)scan; return false; }
  virtual void ActiveKeysLine() = 0;
  virtual void BeforeCarryOut() {}
  virtual void EmptyCommand() {}                   // Enter on an empty command line
  virtual Rule RunField(int n) = 0;                // fields 2 to last_field
  [[noreturn]] virtual void LeaveToMenu() = 0;     // the empty number, or the index full

  // The cycle from the number prompt, to a hand-over.
  [[noreturn]] void Cycle();
  StepResult Step(char direction);
  long CurrentRecordNumber() const;
  [[noreturn]] void HandOver(std::string_view program);

  dos::Machine& m_;
  const CycleStyle cycle_;
  FieldEditContext context_;
  std::string program_dir_;
  RecordFile file_;
  DefinitionIndex index_;
  int position_ = 0;                        // slot of the record in hand; 0 for none
  EditorMode mode_ = EditorMode::None;
  int field_ = 2;                           // CurrentFieldNumber
  FieldExit exit_ = FieldExit::Enter;       // how the last field edit ended
  std::string command_;                     // the remembered command
  std::string carry_;                       // the command about to be carried out
  std::string abort_;                       // "Y" once the index is full

 private:
  enum class Next { Prompt, CommandLine, CarryOut, Fields, Save };

  Next Prompt();
  Next LookUp(const std::string& key);
  Next CommandLine();
  Next CarryOut();
  Next EditFields();
  Next Save();
  int FieldCommand(const std::string& text) const;
};

}  // namespace jex
