// PRINT USING: walks the format, copying literal text and filling one field per value;
// the format starts again from its beginning when values remain at its end.
#include "basic/print_using.h"

#include "basic/using_field.h"
#include "dos/error.h"

namespace basic {

namespace {


std::string FillField(const UsingField& field, const UsingValue& value, NumKind kind) {
  bool is_text = std::holds_alternative<std::string>(value);
  if (is_text != (field.type == UsingField::Type::String)) throw dos::Error(dos::kTypeMismatch);
  if (is_text) return FormatUsingString(field, std::get<std::string>(value));
  return FormatUsingNumber(field, std::get<double>(value), kind);
}

}  // namespace

UsingFormatter::UsingFormatter(std::string format) : format_(std::move(format)) {}

std::string UsingFormatter::next(const UsingValue& value) { return next(value, NumKind::Double); }

std::string UsingFormatter::next(const UsingValue& value, NumKind kind) {
  std::string text;
  // More than a whole format of literal text means the format has no field.
  for (size_t scanned = 0; scanned <= format_.size(); ++scanned) {
    if (pos_ >= format_.size()) pos_ = 0;
    if (format_.empty()) break;
    if (auto field = ParseUsingField(format_, pos_)) {
      pos_ += field->length;
      return text + FillField(*field, value, kind);
    }
    // "_" makes the next character literal (a final "_" is itself).
    if (format_[pos_] == '_' && pos_ + 1 < format_.size()) ++pos_;
    text += format_[pos_++];
  }
  throw dos::Error(dos::kIllegalFunctionCall);
}

std::string UsingFormatter::finish() {
  std::string text;
  while (pos_ < format_.size() && !ParseUsingField(format_, pos_)) {
    if (format_[pos_] == '_' && pos_ + 1 < format_.size()) ++pos_;
    text += format_[pos_++];
  }
  return text;
}

std::string PrintUsing(std::string_view format, const std::vector<UsingValue>& values) {
  if (format.empty()) throw dos::Error(dos::kIllegalFunctionCall);
  UsingFormatter formatter{std::string(format)};
  std::string text;
  for (const UsingValue& value : values) text += formatter.next(value);
  return text + formatter.finish();
}

}  // namespace basic
