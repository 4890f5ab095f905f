// Whether a data file fits the records of the program generated for it. After a field is
// added or changed the old file no longer holds a whole number of the new records; the
// generated form, report and inquiry programs then say so, in the same words, before they
// show a record, and read the file without writing it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/records/form_records.h"

namespace jex::gen {

// The warning the generated programs show (the form program adds " - Press any key").
inline constexpr std::string_view kDataFileMisfitWarning = "Data file does not fit the record length - Read only";

// The generated test that is true when the data file open as `file_number` is not a whole
// number of records of the record variable `record`: "LOF(1) MOD LEN(phone) <> 0".
std::string DataFileMisfitTest(std::string_view record, int file_number);

// The bytes a field takes in the data record, by its QuickBASIC type (FieldTypeName).
int FieldBytes(const FieldDefinitionRecord& field);
// The bytes of a data record of these fields: their members and the status byte.
int DataRecordLength(std::span<const FieldDefinitionRecord> fields);

}  // namespace jex::gen
