// The form definition file <db>.USE as a whole: its name, record count, the kinds of key,
// the key order, live field records, the minimum form, and record access by number.
#pragma once

#include <string>
#include <string_view>

#include "common/record_file.h"
#include "common/record_index.h"
#include "dos/files.h"
#include "dos/machine.h"
#include "common/records/form_records.h"

namespace jex {

// <db>.USE for the data base name (trailing blanks removed).
std::string FormFileName(std::string_view database_name);

// Whole records in a file of this length; a trailing partial record does not count.
long FormRecordCount(long file_length);

enum class FormRecordKind { Header, Stamp, Field };
// "*   " is the header, "**  " the stamp, any other key a field record.
FormRecordKind KindOfKey(std::string_view key);
// A field key never contains "*"; keys that do are the header records (or foreign ones).
bool IsFieldKey(std::string_view key);
// A live field record: its key has no "*" and its deleted flag is not "D".
bool IsLiveField(std::string_view key, char deleted_flag);
bool IsLiveField(const FieldDefinitionRecord& record);

// Keys compare as strings of bytes (unsigned): a blank sorts before "*", "*" before the
// digits, so "  10" < " 100" < "*   " < "**  " < "1000".
bool KeyBefore(std::string_view a, std::string_view b);

// A form file's records 1 and 2 are the header and the stamp (an empty file is a new form);
// `index` lists the records in record order. Any other file is not one the editors write
// to, a file shorter than one record but not empty included.
bool HoldsFormHeaders(const RecordIndex& index, long file_length);
// The row-25 message for a file that does not hold them.
std::string NotAFormFileMessage(std::string_view database_name);

// A form is defined when its file holds the header, the stamp and two field records.
inline constexpr long kMinimumFormRecords = 4;
bool IsMinimumForm(long record_count);

// The file as the record routines see it: 119-byte records, the key at 0 and the deleted
// flag of the field records at 118 (the header's own flag is at 117).
RecordLayout FieldRecordLayout();
RecordLayout HeaderRecordLayout();

// The field numbers: the live field records of the form open as `file_number`, sorted by
// key (SortFieldIndex); slot k holds field number k. Sized to the file's records unless
// told otherwise.
FormFieldIndex LiveFieldIndex(dos::Machine& m, int file_number, const IndexSizing& sizing = kSizedFieldIndex);

// Record `recno` (from 1) of the form file open as `number` with record length 119;
// past the end the bytes are zero.
FormRecordBytes GetFormRecord(dos::FileTable& files, int number, long recno);
void PutFormRecord(dos::FileTable& files, int number, long recno, const FormRecordBytes& bytes);

}  // namespace jex
