// The form definition file as a whole: name, count, keys, live fields, record access.
#include "common/records/form_file.h"

#include "basic/text.h"

namespace jex {

std::string FormFileName(std::string_view database_name) { return basic::RTrim(database_name) + ".USE"; }

long FormRecordCount(long file_length) { return file_length <= 0 ? 0 : file_length / kFormRecordLength; }

FormRecordKind KindOfKey(std::string_view key) {
  if (key == kHeaderKey) return FormRecordKind::Header;
  if (key == kStampKey) return FormRecordKind::Stamp;
  return FormRecordKind::Field;
}

bool IsFieldKey(std::string_view key) { return key.find('*') == std::string_view::npos; }

bool IsLiveField(std::string_view key, char deleted_flag) { return IsFieldKey(key) && deleted_flag != 'D'; }

bool IsLiveField(const FieldDefinitionRecord& record) { return IsLiveField(record.key, record.deleted_flag); }

bool KeyBefore(std::string_view a, std::string_view b) { return a < b; }

bool HoldsFormHeaders(const RecordIndex& index, long file_length) {
  if (index.count() == 0) return file_length == 0;
  return index.count() >= 2 && index.slot(1).key == kHeaderKey && index.slot(2).key == kStampKey;
}

std::string NotAFormFileMessage(std::string_view database_name) {
  return FormFileName(database_name) + " is not a form definition file - Press any key";
}

bool IsMinimumForm(long record_count) { return record_count >= kMinimumFormRecords; }

RecordLayout FieldRecordLayout() { return RecordLayout{kFormRecordLength, 0, 4, 118}; }
RecordLayout HeaderRecordLayout() { return RecordLayout{kFormRecordLength, 0, 4, 117}; }

FormFieldIndex LiveFieldIndex(dos::Machine& m, int file_number, const IndexSizing& sizing) {
  RecordFile file;
  file.file_number = file_number;
  file.layout = FieldRecordLayout();
  FormFieldIndex index = BuildFormFieldIndex(m, file, sizing);
  SortFieldIndex(index);
  return index;
}

FormRecordBytes GetFormRecord(dos::FileTable& files, int number, long recno) {
  FormRecordBytes bytes{};
  files.get(number, recno, bytes);
  return bytes;
}

void PutFormRecord(dos::FileTable& files, int number, long recno, const FormRecordBytes& bytes) {
  files.put(number, recno, bytes);
}

}  // namespace jex
