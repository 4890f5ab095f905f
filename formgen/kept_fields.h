// The kept-field table of the form source generator: the live field records of the form
// that are not work variables, in prompt-number order, with the one numbering that the
// generated program's screen, field dispatch and field stepping share.
#pragma once

#include <string>
#include <vector>

#include "dos/machine.h"
#include "common/records/form_records.h"

namespace jex::formgen {

struct KeptField {
  int record_number = 0;
  FieldDefinitionRecord record;
  std::string var;       // the variable name without trailing blanks
  std::string code;      // the attribute code: the first two characters, upper-cased
  std::string type;      // the type, upper-cased
  int input_number = 0;  // 1 for the key, 2, 3, ... for maintainable fields, else 0

  bool letters() const { return type == "L"; }
  bool numeric() const { return type == "N"; }
  bool shown() const { return code != "NO"; }
  bool maintainable() const { return input_number >= 2; }
};

struct KeptFields {
  std::vector<KeptField> fields;  // [0] is the key field
  int letters = 0;                // nL: kept fields of type "L"
  int numbers = 0;                // nN: kept fields of type "N"

  int count() const { return static_cast<int>(fields.size()); }
  const KeptField& key() const { return fields.front(); }
  // The input number of the last maintainable field; 1 when there is none.
  int last_input() const;
};

// The attribute code of a field record.
std::string AttributeCode(const FieldDefinitionRecord& record);

// Reads the kept fields of the form open as `file_number` (119-byte records): key without
// "*", not deleted, attributes not beginning "DE"; sorted by key with SortFieldIndex.
// Maintainable fields (not the key, code neither "NO" nor "FI") are numbered from 2.
KeptFields ReadKeptFields(dos::Machine& m, int file_number);

}  // namespace jex::formgen
