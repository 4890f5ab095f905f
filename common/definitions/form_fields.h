// What a report or inquiry definition needs of the form's fields: per field number (the
// position among the form's live field records sorted by key, from 1) its type, length,
// decimals, report title and whether it is a work variable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_index.h"
#include "common/records/form_records.h"
#include "dos/machine.h"

namespace jex::definitions {

struct FieldFacts {
  std::string type;          // "L" text or "N" numeric, either case
  std::string length;        // the stored 2-character text
  std::string decimals;      // the stored 2-character text
  std::string report_title;  // 25 characters; a "^" splits two heading lines
  std::string attributes;    // 25 characters; a work variable's begin with "DE" (DEFINE)

  // From a field record of <db>.USE.
  static FieldFacts FromRecord(const FieldDefinitionRecord& record);

  bool text() const;                  // the type, upper-cased, is "L"
  bool numeric() const { return !text(); }
  bool work_variable() const;         // attributes begin, upper-cased, with "DE"
  int length_value() const;           // the length read as a number, rounded; blank 0
  int decimals_value() const;         // likewise
};

// Field number k is element k - 1.
using FormFields = std::vector<FieldFacts>;

// The field records of the form open as `file_number` (119-byte records) named by the
// field index, in index order.
FormFields ReadFormFields(dos::Machine& m, int file_number, const FormFieldIndex& index);

// The facts of field number k, or nullptr when k is outside 1 to the number of fields.
const FieldFacts* FieldAt(const FormFields& fields, long k);

}  // namespace jex::definitions
