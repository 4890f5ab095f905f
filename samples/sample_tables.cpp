// Reading the sample's text tables into records and writing the data base files.
#include "samples/sample_tables.h"

#include <fstream>
#include <map>

#include "basic/text.h"

namespace jex::samples {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(std::string_view text) { return basic::LTrim(basic::RTrim(text)); }

// Puts just the file name, not its directory, in the message, so the text is the same wherever the
// tables lie. Being [[noreturn]], it lets callers go on to use the value they have just checked.
[[noreturn]] void Fail(const fs::path& file, int line, const std::string& what) {
  throw SampleError(file.filename().string() + ":" + std::to_string(line) + ": " + what);
}

// A whole number of at most `digits` digits; throws for anything else.
int Number(const fs::path& file, const TableRow& row, size_t cell, int digits) {
  const std::string& text = row.cells[cell];
  // Digits only, so a sign or an inner blank is refused too, and the limits of 2 and 4 digits used
  // here keep std::stoi in range. The message counts cells from 1: index 1 is reported as "cell
  // 2".
  if (text.empty() || text.size() > static_cast<size_t>(digits) ||
      text.find_first_not_of("0123456789") != std::string::npos)
    Fail(file, row.line, "cell " + std::to_string(cell + 1) + " is not a number: \"" + text + "\"");
  return std::stoi(text);
}

// The count must match exactly, and callers check it before they index past cell 0, since
// operator[] has no bounds check.
void NeedCells(const fs::path& file, const TableRow& row, size_t count) {
  if (row.cells.size() != count)
    Fail(file, row.line, std::to_string(count) + " cells expected, " + std::to_string(row.cells.size()) + " found");
}

SetupRecord ReadSettings(const fs::path& file) {
  // A setting the file does not name keeps its default; one named twice keeps the later value.
  SetupRecord s = SetupRecord::Defaults();
  // Maps each accepted name to a pointer to member, so one assignment below serves all settings. A
  // new setting needs an entry here, or its line is refused as unknown.
  const std::map<std::string, std::string SetupRecord::*> names = {
      {"qbasic_dir", &SetupRecord::qbasic_dir},     {"quickbasic_dir", &SetupRecord::quickbasic_dir},
      {"exit_program", &SetupRecord::exit_program}, {"author", &SetupRecord::author},
      {"source_ext", &SetupRecord::source_ext},     {"data_ext", &SetupRecord::data_ext},
      {"printer_on", &SetupRecord::printer_on},     {"printer_off", &SetupRecord::printer_off},
      {"merge_flag", &SetupRecord::merge_flag},     {"program_dir", &SetupRecord::program_dir}};
  std::ifstream in(file);
  if (!in) throw SampleError(file.filename().string() + ": cannot be read");
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (Trimmed(text).empty() || Trimmed(text)[0] == '#') continue;
    // Splits at the first "=", so a value may itself contain one: "a = b=c" gives the name "a" and
    // the value "b=c".
    const size_t eq = text.find('=');
    if (eq == std::string::npos) Fail(file, line, "\"name = value\" expected");
    const auto found = names.find(Trimmed(text.substr(0, eq)));
    if (found == names.end()) Fail(file, line, "unknown setting \"" + Trimmed(text.substr(0, eq)) + "\"");
    s.*(found->second) = Trimmed(text.substr(eq + 1));
  }
  return s;
}

FieldDefinitionRecord ReadField(const fs::path& file, const TableRow& row) {
  NeedCells(file, row, 12);
  FieldDefinitionRecord f = FieldDefinitionRecord::Blank();
  // Going through a number drops leading zeros before the key is padded on the left to four
  // characters: "007" becomes "   7".
  f.key = basic::RightJustify(std::to_string(Number(file, row, 1, 4)), 4);
  f.row = static_cast<int16_t>(Number(file, row, 2, 2));
  f.column = static_cast<int16_t>(Number(file, row, 3, 2));
  f.prompt_width = static_cast<int16_t>(Number(file, row, 4, 2));
  f.prompt = row.cells[5];
  f.variable_name = row.cells[6];
  f.type = row.cells[7];
  // Stored as text, but known to be digits from here on; ReadRecords and DataRecordBytes rely on
  // that when they pass it to std::stoi.
  f.length = std::to_string(Number(file, row, 8, 2));
  f.decimals = row.cells[9];
  f.report_title = row.cells[10];
  f.attributes = row.cells[11];
  if (f.numeric()) Fail(file, row.line, "the sample's tables hold text fields only");
  return f;
}

// Header and field lines may come in either order, and a second header overwrites the first.
// Fields keep their file order, which is also the order of the cells in each record.
void ReadForm(const fs::path& file, SampleDataBase& s) {
  bool header = false;
  for (const TableRow& row : ReadTable(file)) {
    if (row.cells[0] == "header") {
      NeedCells(file, row, 10);
      s.header.program_name = row.cells[1];
      s.header.data_file_name = row.cells[2];
      s.header.title = row.cells[3];
      s.header.sub_title = row.cells[4];
      s.header.author = row.cells[5];
      s.header.exit_program = row.cells[6];
      // An empty cell must become a blank, because taking [0] of an empty string would store a NUL
      // byte.
      s.header.resort_flag = row.cells[7].empty() ? ' ' : row.cells[7][0];
      s.created_time = row.cells[8];
      s.created_date = row.cells[9];
      s.name = basic::UCase(row.cells[1]);
      header = true;
    } else if (row.cells[0] == "field") {
      s.fields.push_back(ReadField(file, row));
    } else {
      Fail(file, row.line, "\"header\" or \"field\" expected");
    }
  }
  // Tested after the loop because the header may stand on any line. Without a name, the data base
  // files would be called just ".USE", ".DAT" and so on.
  if (!header || s.name.empty()) throw SampleError(file.filename().string() + ": no header with a program name");
  if (s.fields.size() < 2) throw SampleError(file.filename().string() + ": a form needs two fields");
}

void ReadLists(const fs::path& file, SampleDataBase& s) {
  for (const TableRow& row : ReadTable(file)) {
    if (row.cells[0] == "report") {
      NeedCells(file, row, 9);
      definitions::ReportDefinitionRecord r;
      r.key = definitions::DefinitionKey(row.cells[1]);
      r.program_name = row.cells[2];
      r.print_style = row.cells[3];
      r.print_list = row.cells[4];
      r.sort_list = row.cells[5];
      r.break_list = row.cells[6];
      r.total_list = row.cells[7];
      r.title = row.cells[8];
      s.reports.push_back(r);
    } else if (row.cells[0] == "inquiry") {
      NeedCells(file, row, 7);
      definitions::InquiryDefinitionRecord r;
      r.key = definitions::DefinitionKey(row.cells[1]);
      r.program_name = row.cells[2];
      r.wide_line_flag = row.cells[3];
      r.print_list = row.cells[4];
      r.sort_list = row.cells[5];
      r.title = row.cells[6];
      s.inquiries.push_back(r);
    } else {
      Fail(file, row.line, "\"report\" or \"inquiry\" expected");
    }
  }
}

// Needs s.fields already filled by ReadForm: with seven fields, each line must have eight cells,
// the last being the status.
void ReadRecords(const fs::path& file, SampleDataBase& s) {
  for (const TableRow& row : ReadTable(file)) {
    NeedCells(file, row, s.fields.size() + 1);
    const std::string& status = row.cells.back();
    if (!status.empty() && status != "D") Fail(file, row.line, "the status is \"D\" or empty");
    // DataRecordBytes would silently cut a longer text, so it is refused here: "123456789" in a
    // field of length 8 fails.
    for (size_t k = 0; k < s.fields.size(); ++k)
      if (row.cells[k].size() > static_cast<size_t>(std::stoi(s.fields[k].length)))
        Fail(file, row.line, "cell " + std::to_string(k + 1) + " is longer than its field");
    s.records.push_back(row.cells);
  }
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  // Binary mode keeps the bytes as they are, with no line-end translation.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The write may only fill a buffer, so the stream is tested after the flush. A failed open is
  // caught here as well, because the stream stays in its failed state.
  if (!out.flush()) throw SampleError(file.string() + ": cannot be written");
}

template <typename Bytes>
void Append(std::string& to, const Bytes& bytes) {
  to.append(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<TableRow> ReadTable(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw SampleError(file.filename().string() + ": cannot be read");
  std::vector<TableRow> rows;
  std::string text;
  // Skipped lines are counted too, so the number in an error matches the line in the file.
  for (int line = 1; std::getline(in, text); ++line) {
    if (Trimmed(text).empty() || Trimmed(text)[0] == '#') continue;
    TableRow row{line, {}};
    size_t start = 0;
    // Yields one cell more than there are bars, so a row has at least one cell and a closing bar
    // adds an empty one: "a||b|" gives "a", "", "b", "".
    for (;;) {
      const size_t bar = text.find('|', start);
      row.cells.push_back(Trimmed(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

SampleDataBase ReadSample(const fs::path& dir) {
  SampleDataBase s;
  s.settings = ReadSettings(dir / "settings.txt");
  // The form must be read before the records, whose cell count and lengths are checked against its
  // fields.
  ReadForm(dir / "phone_form.txt", s);
  ReadLists(dir / "phone_lists.txt", s);
  ReadRecords(dir / "phone_book.txt", s);
  return s;
}

std::string DataRecordBytes(const std::vector<FieldDefinitionRecord>& fields, const std::vector<std::string>& cells) {
  if (cells.size() != fields.size() + 1) throw SampleError("a record needs one cell per field and its status");
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (fields[k].numeric()) throw SampleError("the sample's records hold text fields only");
    out += basic::FixedWidth(cells[k], static_cast<size_t>(std::stoi(fields[k].length)));
  }
  return out + (cells.back() == "D" ? 'D' : ' ');
}

std::string DataFileBytes(const SampleDataBase& sample) {
  std::string data;
  // No separator goes between records, so record i (from 0) starts at i times the record length,
  // which is the sum of the field lengths plus 1.
  for (const std::vector<std::string>& r : sample.records) data += DataRecordBytes(sample.fields, r);
  return data;
}

// Existing files are replaced, and `dir` must already exist. The files are written one by one, so
// a failure leaves the earlier ones in place.
void WriteDataBase(const SampleDataBase& s, const fs::path& dir) {
  WriteFile(dir / std::string(kSettingsFileName), [&] {
    std::string b;
    Append(b, s.settings.ToBytes());
    return b;
  }());
  std::string form;
  Append(form, s.header.ToBytes());
  // The order is fixed: header, stamp, then the fields.
  Append(form, FormStampRecord::ForNewHeader(s.header, s.created_time, s.created_date).ToBytes());
  for (const FieldDefinitionRecord& f : s.fields) Append(form, f.ToBytes());
  WriteFile(dir / (s.name + ".USE"), form);
  std::string reports;
  for (const auto& r : s.reports) Append(reports, r.ToBytes());
  // Written even when there are no definitions, giving an empty file.
  WriteFile(dir / (s.name + ".US1"), reports);
  std::string inquiries;
  for (const auto& r : s.inquiries) Append(inquiries, r.ToBytes());
  WriteFile(dir / (s.name + ".US2"), inquiries);
  WriteFile(dir / (s.name + ".DAT"), DataFileBytes(s));
}

}  // namespace jex::samples
