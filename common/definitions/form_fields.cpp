// Reads the facts of the form's fields that report and inquiry definitions use.
#include "common/definitions/form_fields.h"

#include <algorithm>
#include <cmath>

#include "common/records/form_file.h"
#include "common/rounded_number.h"

namespace jex::definitions {

namespace {

// A stored 2-character number: blanks ignored, no number 0, rounded halves to even.
int NumberOf(std::string_view text) {
  const double v = RoundedVal(text).value_or(0);
  // This must come before the clamp, which would let a NaN through to the integer cast, where the
  // result is undefined.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

FieldFacts FieldFacts::FromRecord(const FieldDefinitionRecord& r) {
  // The values are matched by position, so they must stay in the order in which FieldFacts
  // declares its members.
  return {r.type, r.length, r.decimals, r.report_title, r.attributes};
}

// A blank or unknown type is not text, and numeric() therefore counts it as a number.
bool FieldFacts::text() const { return !type.empty() && Upper(type[0]) == 'L'; }

bool FieldFacts::work_variable() const {
  return attributes.size() >= 2 && Upper(attributes[0]) == 'D' && Upper(attributes[1]) == 'E';
}

int FieldFacts::length_value() const { return NumberOf(length); }
int FieldFacts::decimals_value() const { return NumberOf(decimals); }

FormFields ReadFormFields(dos::Machine& m, int file_number, const FormFieldIndex& index) {
  FormFields fields;
  fields.reserve(static_cast<size_t>(index.count()));
  // The order of the index entries sets the field numbers; leaving one entry out would renumber
  // every field after it.
  for (const IndexEntry& e : index.entries())
    fields.push_back(FieldFacts::FromRecord(FieldDefinitionRecord::FromBytes(GetFormRecord(m.files, file_number, e.record_number))));
  return fields;
}

const FieldFacts* FieldAt(const FormFields& fields, long k) {
  // The range is tested on the long, before the cast, so 0 and negative numbers give nullptr
  // instead of a huge index.
  if (k < 1 || k > static_cast<long>(fields.size())) return nullptr;
  return &fields[static_cast<size_t>(k - 1)];
}

}  // namespace jex::definitions
