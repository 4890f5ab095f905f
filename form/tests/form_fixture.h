// Small form definition files for the editor tests: the header and stamp records of PHONE
// and field records built from a few values.
#pragma once

#include <span>
#include <string>

#include "common/records/form_records.h"

namespace jex::form::test_support {

inline std::string Bytes(const FormRecordBytes& b) { return std::string(b.begin(), b.end()); }

inline std::string HeaderAndStamp() {
  FormHeaderRecord h;
  h.program_name = "PHONE";
  h.data_file_name = "PHONE";
  h.resort_flag = 'N';
  return Bytes(h.ToBytes()) + Bytes(FormStampRecord::ForNewHeader(h, "14:05:09", "07-03-1995").bytes);
}

inline FieldDefinitionRecord Field(std::string key, std::string name, std::string type = "L",
                                   std::string length = "10", int16_t row = 5) {
  FieldDefinitionRecord f = FieldDefinitionRecord::Blank();
  f.key = key;
  f.row = row;
  f.column = 5;
  f.prompt_width = 20;
  f.prompt = "Prompt " + key;
  f.variable_name = name;
  f.type = type;
  f.length = length;
  f.decimals = type == "N" ? "0 " : "  ";
  f.report_title = "Title";
  return f;
}

// Record `recno` (from 1) of a form file's bytes.
inline FieldDefinitionRecord RecordOf(const std::string& file, size_t recno) {
  const size_t at = (recno - 1) * kFormRecordLength;
  if (file.size() < at + kFormRecordLength) return FieldDefinitionRecord::FromBytes({});
  return FieldDefinitionRecord::FromBytes(
      std::span(reinterpret_cast<const uint8_t*>(file.data()) + at, kFormRecordLength));
}

}  // namespace jex::form::test_support
