// The data file's fit to the generated record: the generated test and the record length.
#include "gen/data_file_fit.h"

#include "basic/numbers.h"
#include "gen/source_text.h"

namespace jex::gen {

std::string DataFileMisfitTest(std::string_view record, int file_number) {
  const std::string n = std::to_string(file_number);
  return "LOF(" + n + ") MOD LEN(" + std::string(record) + ") <> 0";
}

int FieldBytes(const FieldDefinitionRecord& field) {
  const std::string type = FieldTypeName(field);
  if (type == "STRING") return static_cast<int>(basic::Val(field.length));
  if (type == "INTEGER") return 2;
  if (type == "DOUBLE") return 8;
  return 4;  // LONG, SINGLE
}

int DataRecordLength(std::span<const FieldDefinitionRecord> fields) {
  int length = 1;  // the status byte
  for (const FieldDefinitionRecord& f : fields) length += FieldBytes(f);
  return length;
}

}  // namespace jex::gen
