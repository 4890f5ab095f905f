// The form header editor JEX1: looks the header of the active data base's form up,
// creates it with its stamp record for a new data base, offers a deleted header for
// restoring, runs the command line and the field edits, and saves.
#pragma once

#include <string>

#include "common/editor_mode.h"
#include "common/field_editor.h"
#include "common/record_file.h"
#include "common/record_index.h"
#include "dos/machine.h"
#include "common/records/form_records.h"
#include "common/records/settings_file.h"

namespace jex::form {

class FormHeaderEditor {
 public:
  explicit FormHeaderEditor(dos::Machine& m) : m_(m) {}
  // Runs to a hand-over (or the error trap's end).
  void Run();

 private:
  enum class Next { Start, LookUp, CommandLine, CarryOut, Fields };

  void Body();
  Next StartRecord();
  Next LookUp();
  Next CommandLine();
  Next CarryOut();
  Next EditFields();
  Next Save();
  // Asks the restore question until "Y" or a key that leaves; true when restored.
  void AskRestore(long record_number);
  [[noreturn]] void HandOver(std::string_view program);

  void Load(long record_number);   // record into the buffer
  void Store(long record_number);  // buffer into the record
  void SetBuffer(const FormRecordBytes& bytes) { file_.buffer.assign(bytes.begin(), bytes.end()); }

  dos::Machine& m_;
  SuiteSettings settings_;
  FieldEditContext context_;
  std::string name_;
  RecordFile file_;
  DefinitionIndex index_;
  FormHeaderRecord header_;
  int position_ = 0;
  int field_ = 1;
  EditorMode mode_ = EditorMode::None;
  EditorMode remembered_mode_ = EditorMode::None;
  FieldExit exit_ = FieldExit::Enter;
  std::string typed_;
  std::string abort_;
};

}  // namespace jex::form
