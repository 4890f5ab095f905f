// The phone-book sample as the source tree keeps it: small text tables (settings.txt,
// phone_form.txt, phone_lists.txt, phone_book.txt) read into the suite's own records, and
// the data base files (JEXS.DAT, <db>.USE, <db>.US1, <db>.US2, <db>.DAT) written from them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/definitions/definition_record.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"

namespace jex::samples {

// A table that cannot be read or does not fit the form; the text names the file and line.
class SampleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of a table: its cells split at "|", blanks around each cell dropped.
struct TableRow {
  int line = 0;
  std::vector<std::string> cells;
};

// The rows of a table file; empty lines and comment lines (starting with "#") are skipped.
std::vector<TableRow> ReadTable(const std::filesystem::path& file);

struct SampleDataBase {
  std::string name;  // the data base name: the form's program name ("PHONE")
  SetupRecord settings;
  FormHeaderRecord header;
  std::string created_time;  // the stamp record's "hh:mm:ss" and "mm-dd-yyyy"
  std::string created_date;
  std::vector<FieldDefinitionRecord> fields;  // in prompt order
  std::vector<definitions::ReportDefinitionRecord> reports;
  std::vector<definitions::InquiryDefinitionRecord> inquiries;
  // Each record's cells: one per field, then the status ("D" deleted, else empty).
  std::vector<std::vector<std::string>> records;
};

// Reads the four tables from `dir`; throws SampleError.
SampleDataBase ReadSample(const std::filesystem::path& dir);

// One data record: each field's text cut or blank-padded to its length, then the status
// byte. Only text fields are kept in the tables; throws SampleError for a numeric field.
std::string DataRecordBytes(const std::vector<FieldDefinitionRecord>& fields, const std::vector<std::string>& cells);

// The data file's bytes: the records one after the other.
std::string DataFileBytes(const SampleDataBase& sample);

// Writes JEXS.DAT and the data base's .USE, .US1, .US2 and .DAT files into `dir`.
void WriteDataBase(const SampleDataBase& sample, const std::filesystem::path& dir);

}  // namespace jex::samples
