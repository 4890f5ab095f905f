// The field editor's per-call state, shared by its key handling and its numeric rules.
#pragma once

#include <string>

#include "basic/text.h"
#include "common/field_editor.h"

namespace jex {

// What a key did, for the live list refresh and the loop.
enum class KeyOutcome {
  Accepted,  // the key acted; the live list is refreshed
  Quiet,     // the key acted without a refresh (Esc, F1, F2, Backspace's first-column case)
  Refused,   // the error tone sounded; nothing changed
  Ended,     // the edit ends with its exit set
};

struct FieldEditState {
  FieldEditState(dos::Machine& m_, FieldEditContext& context_, const FieldEditCopy& copy_, const FieldSpec& field_,
                 std::string& text_)
      : m(m_), context(context_), copy(copy_), field(field_), text(text_) {}

  dos::Machine& m;
  FieldEditContext& context;
  const FieldEditCopy& copy;
  const FieldSpec& field;
  std::string& text;
  int width = 1;
  int row = 1, c0 = 1, c1 = 1, col = 1;
  bool numeric = false;
  bool insert = false;
  bool sign = false, point = false, first_key = true, raw = false;
  FieldExit exit = FieldExit::Enter;
  double refusal_ticks = 1;  // the tone of the next refusal

  // Position of the cursor in the text, from 1.
  int pos() const { return col - c0 + 1; }
};

// The length of a field's text without its trailing blanks.
inline int TrimmedLength(const std::string& text) { return static_cast<int>(basic::RTrim(text).size()); }

// A character typed into a numeric field.
KeyOutcome TypeNumeric(FieldEditState& s, char ch);
// What a numeric field shows before it is typed over: the value in the display format.
std::string FormattedNumber(const FieldEditState& s);
// The result of a numeric field at the end of the edit.
std::string NumericResult(const FieldEditState& s);

}  // namespace jex
