// Automatic sequencing of a new form's prompts: "AUTO" numbers them 10, 20, 30 ...,
// places each on the row after the last and carries the column, width and length on.
#pragma once

#include <string>
#include <string_view>

#include "common/records/form_records.h"

namespace jex::form {

class AutoSequence {
 public:
  bool on() const { return on_; }
  int next_number() const { return next_number_; }
  int next_row() const { return next_row_; }
  int next_column() const { return next_column_; }
  const std::string& next_width() const { return next_width_; }
  const std::string& next_length() const { return next_length_; }

  // "AUTO" typed: on, and starting afresh from prompt 10 at row 5, column 5, width 20,
  // length 25.
  void Start();
  // An empty command carried out: the next number is 10 more, the next row the one after
  // the record's, its column, the width text as last edited and the record's length.
  void Advance(const FieldDefinitionRecord& record, std::string_view width_text);

  // The prompt-number field's text for the next number: a blank and the digits,
  // left-justified in 4 characters (" 10 "); a 4-digit number fills the field; a number
  // that no key can hold gives 4 blanks.
  std::string KeyText() const;

 private:
  bool on_ = false;
  int next_number_ = 10;
  int next_row_ = 5;
  int next_column_ = 5;
  std::string next_width_ = "20";
  std::string next_length_ = "25";
};

}  // namespace jex::form
