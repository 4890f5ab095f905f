// Building the kept-field table from the form definition file.
#include "formgen/kept_fields.h"

#include "basic/text.h"
#include "common/record_index.h"
#include "common/records/form_file.h"

namespace jex::formgen {

std::string AttributeCode(const FieldDefinitionRecord& record) {
  return basic::UCase(record.attributes.substr(0, 2));
}

int KeptFields::last_input() const {
  int last = 1;
  for (const KeptField& f : fields) last = std::max(last, f.input_number);
  return last;
}

KeptFields ReadKeptFields(dos::Machine& m, int file_number) {
  RecordFile file;
  file.file_number = file_number;
  file.layout = FieldRecordLayout();
  FormFieldIndex index = BuildFormFieldIndex(m, file, kSizedFieldIndex, [](const RecordFile&, const auto& bytes) {
    return AttributeCode(FieldDefinitionRecord::FromBytes(bytes)) != "DE";
  });
  SortFieldIndex(index);

  KeptFields kept;
  int next_input = 2;
  for (const IndexEntry& entry : index.entries()) {
    KeptField f;
    f.record_number = entry.record_number;
    f.record = FieldDefinitionRecord::FromBytes(GetFormRecord(m.files, file_number, entry.record_number));
    f.var = basic::RTrim(f.record.variable_name);
    f.code = AttributeCode(f.record);
    f.type = basic::UCase(f.record.type);
    if (kept.fields.empty()) f.input_number = 1;
    else if (f.code != "NO" && f.code != "FI") f.input_number = next_input++;
    if (f.letters()) ++kept.letters;
    if (f.numeric()) ++kept.numbers;
    kept.fields.push_back(std::move(f));
  }
  return kept;
}

}  // namespace jex::formgen
