// The one-line field editor: edits a text or numeric field in place on the cursor's row and
// returns the new text with the exit code of the key that ended the edit. One routine for all
// the programs' copies; a FieldEditCopy holds what differs between them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dos/machine.h"

namespace jex {

// What differs between the programs' copies of the editor.
struct FieldEditCopy {
  std::string_view left_program;   // started by Left on an empty field while SwitchFlag is "Y"
  std::string_view right_program;  // the same for Right; "" for copies without switching
  bool insert_mode;                // Ins switches insert mode and the cursor shape; else refused
  bool program_routines;           // F1, F2 and the live list call the program's routines
  double right_refusal_ticks;      // tone duration when Right is refused in the last column
};

// The report definitions editor's copy (FieldEdit proper).
inline constexpr FieldEditCopy kReportEditorCopy{"JEXM", "JEX5", true, true, 1};
inline constexpr FieldEditCopy kInquiryEditorCopy{"JEXM", "JEX6", true, true, 1};
inline constexpr FieldEditCopy kFieldDefinitionsCopy{"JEX1", "JEX3", true, false, 1};
inline constexpr FieldEditCopy kFormHeaderCopy{"", "", true, false, 1};
// System setup: no insert mode, the cursor shape is left alone, Right's refusal is silent.
inline constexpr FieldEditCopy kSetupCopy{"", "", false, false, 0};
// SwitchFieldEdit: data base selection and the include file maker.
inline constexpr FieldEditCopy kSwitchFieldEditCopy{"JEX1", "JEX2", true, false, 1};

// The program-wide values the editor reads, held in the program's own context.
struct FieldEditContext {
  std::string SwitchFlag;          // "Y" enables the switching arrows
  std::string LiveListFlag = "n";  // "y": copy the list being typed and refresh the summary
  std::string LiveListText;        // 50 characters
  std::string program_dir;         // prefix of the programs the arrows start
  std::function<void()> on_f1;     // the program's field list box
  std::function<void()> on_f2;     // the program's layout preview
  std::function<void()> on_live_list;  // the program's column summary
};

// The field: {width} for a text field, {width, "N", integer digits, decimals, "###"} for a
// numeric one.
struct FieldSpec {
  FieldSpec(int width_, std::string_view type_ = "L", int integer_digits_ = 0, int decimals_ = 0,
            std::string_view format_ = "")
      : width(width_), type(type_), integer_digits(integer_digits_), decimals(decimals_), format(format_) {}

  int width;
  std::string_view type;  // "L" text, "N" numeric
  int integer_digits;
  int decimals;
  std::string_view format;  // numeric: shown with this number format until typed over
};

// The key that ended a field edit.
enum class FieldExit { Enter, PageUp, PageDown, Up, Down };

struct FieldEditResult {
  std::string text;                  // the edited text, or the number's text when decimals were supplied
  FieldExit exit = FieldExit::Enter;
};

// Edits `value` (first blank-padded or cut to the field's width) from the cursor position.
// A switching arrow closes the files and hands over; it does not return.
FieldEditResult FieldEdit(dos::Machine& m, FieldEditContext& context, const FieldEditCopy& copy,
                          std::string& value, const FieldSpec& field);

// The copy with the switching arrows Left: JEX1 and Right: JEX2.
FieldEditResult SwitchFieldEdit(dos::Machine& m, FieldEditContext& context, std::string& value,
                                const FieldSpec& field);

}  // namespace jex
