// Reads the facts of the form's fields that report and inquiry definitions use.
#include "common/definitions/form_fields.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "basic/numbers.h"
#include "dos/error.h"

namespace jex::definitions {

namespace {

constexpr size_t kFieldRecordLength = 119;

std::string Text(std::span<const uint8_t> b, size_t offset, size_t width) {
  std::string out(width, ' ');
  for (size_t i = 0; i < width && offset + i < b.size(); ++i) out[i] = static_cast<char>(b[offset + i]);
  return out;
}

// A stored 2-character number: blanks ignored, no number 0, rounded halves to even.
int NumberOf(std::string_view text) {
  double v = 0;
  try {
    v = basic::Val(text);
  } catch (const dos::Error&) {
    return 0;
  }
  v = basic::RoundHalfEven(v);
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

FieldFacts FieldFacts::FromFieldRecordBytes(std::span<const uint8_t> bytes) {
  FieldFacts f;
  f.type = Text(bytes, 48, 1);
  f.length = Text(bytes, 49, 2);
  f.decimals = Text(bytes, 51, 2);
  f.report_title = Text(bytes, 68, 25);
  f.attributes = Text(bytes, 93, 25);
  return f;
}

bool FieldFacts::text() const { return !type.empty() && Upper(type[0]) == 'L'; }

bool FieldFacts::work_variable() const {
  return attributes.size() >= 2 && Upper(attributes[0]) == 'D' && Upper(attributes[1]) == 'E';
}

int FieldFacts::length_value() const { return NumberOf(length); }
int FieldFacts::decimals_value() const { return NumberOf(decimals); }

FormFields ReadFormFields(dos::Machine& m, int file_number, const FormFieldIndex& index) {
  FormFields fields;
  fields.reserve(static_cast<size_t>(index.count()));
  std::array<uint8_t, kFieldRecordLength> bytes{};
  for (const IndexEntry& e : index.entries()) {
    m.files.get(file_number, e.record_number, bytes);
    fields.push_back(FieldFacts::FromFieldRecordBytes(bytes));
  }
  return fields;
}

const FieldFacts* FieldAt(const FormFields& fields, long k) {
  if (k < 1 || k > static_cast<long>(fields.size())) return nullptr;
  return &fields[static_cast<size_t>(k - 1)];
}

}  // namespace jex::definitions
