// The tests' example form: the phone book's header and fields, field records built from a
// few values, and the bytes of a whole form definition file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "basic/text.h"
#include "common/records/form_records.h"

namespace jex_test {

// A field record: key (prompt number), variable, type, length, decimals, attributes; at
// column 5 with prompt width 20 and the prompt given (default "Prompt " + the number).
inline jex::FieldDefinitionRecord Field(int number, std::string var, std::string type = "L",
                                        std::string length = "10", std::string decimals = "  ",
                                        std::string attributes = "", std::string prompt = "") {
  jex::FieldDefinitionRecord f = jex::FieldDefinitionRecord::Blank();
  f.key = basic::RightJustify(std::to_string(number), 4);
  f.row = static_cast<int16_t>(4 + number / 10);
  f.column = 5;
  f.prompt_width = 20;
  f.prompt = prompt.empty() ? "Prompt " + std::to_string(number) : prompt;
  f.variable_name = std::move(var);
  f.type = std::move(type);
  f.length = std::move(length);
  f.decimals = std::move(decimals);
  f.report_title = "Title";
  f.attributes = std::move(attributes);
  return f;
}

// The phone example's form: who (the name, the key), tel with a mask, amount with a range.
inline std::vector<jex::FieldDefinitionRecord> PhoneFields() {
  return {Field(10, "who", "L", "25", "  ", "", "Name"), Field(20, "tel", "L", "8 ", "  ", "MASK ###-####", "Tel"),
          Field(30, "amount", "N", "7 ", "2 ", "RANGE 1 500", "Amount")};
}

inline jex::FormHeaderRecord PhoneHeader(char resort = 'N', std::string exit_program = "MENU") {
  jex::FormHeaderRecord h;
  h.program_name = "PHONE";
  h.data_file_name = "PHONE";
  h.title = "Phone Book";
  h.sub_title = "Names and Numbers";
  h.author = "Pat Smith";
  h.exit_program = std::move(exit_program);
  h.resort_flag = resort;
  return h;
}

// A form definition file: the header, its stamp (created at the standard clock) and the
// field records.
inline std::string FormFileBytes(const jex::FormHeaderRecord& header,
                                 const std::vector<jex::FieldDefinitionRecord>& fields) {
  std::string form;
  auto add = [&form](const jex::FormRecordBytes& b) { form.append(b.begin(), b.end()); };
  add(header.ToBytes());
  add(jex::FormStampRecord::ForNewHeader(header, "14:05:09", "07-03-1995").bytes);
  for (const jex::FieldDefinitionRecord& f : fields) add(f.ToBytes());
  return form;
}

}  // namespace jex_test
