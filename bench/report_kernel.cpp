// The report kernel: JEX5's report over the benchmark's data file, and its C++ twin.
#include "report_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/definitions/definition_record.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "qbasic/run/interpreter.h"
#include "reportgen/program.h"

namespace bench {

namespace {

constexpr int kRecord = 129;
constexpr int kLinesPerPage = 50;
const char* const kDate = "07-03-1995";
const char* const kTime = "14:05:09";

jex::FieldDefinitionRecord Field(int number, const char* var, const char* type, const char* length,
                                 const char* decimals, const char* title) {
  jex::FieldDefinitionRecord f = jex::FieldDefinitionRecord::Blank();
  f.key = basic::RightJustify(std::to_string(number), 4);
  f.row = static_cast<int16_t>(2 + number / 10);
  f.column = 5;
  f.prompt_width = 15;
  f.prompt = title;
  f.variable_name = var;
  f.type = type;
  f.length = length;
  f.decimals = decimals;
  f.report_title = title;
  return f;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

std::string GenerateReport(const std::filesystem::path& dir) {
  jex::SetupRecord settings = jex::SetupRecord::Defaults();
  settings.program_dir = std::string(JEX_PROGRAM_DIR) + "/";
  const jex::SettingsBytes s = settings.ToBytes();
  Write(dir / "JEXS.DAT", std::string(s.begin(), s.end()));

  jex::FormHeaderRecord header;
  header.program_name = "PHONE";
  header.data_file_name = "PHONE";
  header.title = "Benchmark";
  header.exit_program = "DOS";
  std::string form;
  auto add = [&form](const jex::FormRecordBytes& b) { form.append(b.begin(), b.end()); };
  add(header.ToBytes());
  add(jex::FormStampRecord::ForNewHeader(header, kTime, kDate).bytes);
  // The record of BENCH.DAT: first 15, name 25, addr 54, amount DOUBLE, sex 1, city 25.
  for (const jex::FieldDefinitionRecord& f :
       {Field(10, "first", "L", "15", "  ", "First"), Field(20, "name", "L", "25", "  ", "Name"),
        Field(30, "addr", "L", "54", "  ", "Address"), Field(40, "amount", "N", "7 ", "2 ", "Amount"),
        Field(50, "sex", "L", "1 ", "  ", "Sex"), Field(60, "city", "L", "25", "  ", "City")})
    add(f.ToBytes());
  Write(dir / "PHONE.USE", form);

  jex::definitions::ReportDefinitionRecord report;
  report.key = "   1";
  report.program_name = "PHONEREP";
  report.print_style = "N";
  report.print_list = "2,1,6";
  report.sort_list = "2";
  report.title = "Benchmark Report";
  const auto r = report.ToBytes();
  Write(dir / "PHONE.US1", std::string(r.begin(), r.end()));

  dos::HeadlessConfig c;
  c.cwd = dir;
  c.program_dir = JEX_PROGRAM_DIR;
  c.keys = "{Enter}{Enter}";
  dos::HeadlessMachine m(c);
  jex::WriteActiveName(m, "PHONE");
  dos::RunChain(m, RunJex5, [](dos::Machine&, const std::string&) -> dos::ProgramFn {
    return [](dos::Machine&) { throw dos::ProgramEnd{}; };
  }, 2);
  return std::filesystem::exists(dir / "PHONEREP.Q&Z") ? "PHONEREP.Q&Z" : "";
}

bool RunReport(const std::filesystem::path& dir, const std::string& source, const std::filesystem::path& printer) {
  dos::HeadlessConfig c;
  c.cwd = dir;
  c.program_dir = dir;
  c.printer_file = printer;
  // Enter at the prompt; then the report looks for Esc once per printed line, and the
  // keys it drops there keep the headless keyboard from ending a run that polls it.
  c.keys = "{Enter}" + std::string(25000, 'x');
  dos::HeadlessMachine m(c);
  try {
    return qbasic::run::RunProgramFile(m, source, "") == 0;
  } catch (...) {
    return false;
  }
}

void ReportKernel(const std::filesystem::path& data, const std::filesystem::path& printer) {
  struct Entry {
    int16_t recnum;
    char sort[25];
  };
  std::FILE* f = std::fopen(data.c_str(), "rb");
  if (!f) return;
  std::fseek(f, 0, SEEK_END);
  const long records = std::ftell(f) / kRecord;
  std::vector<Entry> index(static_cast<size_t>(records) + 1);
  char rec[kRecord];
  for (long r = 1; r <= records; ++r) {
    std::fseek(f, (r - 1) * kRecord, SEEK_SET);
    if (std::fread(rec, 1, kRecord, f) != kRecord) break;
    index[static_cast<size_t>(r)].recnum = static_cast<int16_t>(r);
    for (int i = 0; i < 25; ++i) index[static_cast<size_t>(r)].sort[i] = static_cast<char>(std::toupper(rec[15 + i]));
  }
  // The index sort of the generated program: gap halving, passes up to the last exchange.
  for (long gap = records / 2; gap > 0; gap /= 2) {
    long limit = records - gap;
    long last;
    do {
      last = 0;
      for (long k = 1; k <= limit; ++k)
        if (std::memcmp(index[static_cast<size_t>(k)].sort, index[static_cast<size_t>(k + gap)].sort, 25) > 0) {
          std::swap(index[static_cast<size_t>(k)], index[static_cast<size_t>(k + gap)]);
          last = k;
        }
      limit = last;
    } while (last != 0);
  }
  // The pages: name at column 1, first at 31, city at 51; the last column is 75. They go
  // to the same printer device as the program's, one write per print statement as its
  // LPRINTs make them, so that both pay the same for the device.
  dos::HeadlessConfig config;
  config.cwd = printer.parent_path();
  config.printer_file = printer;
  dos::HeadlessMachine m(config);
  std::string out;
  auto send = [&m, &out] {
    m.printer.write(out);
    out.clear();
  };
  const std::string title = "Benchmark Report";
  const long c = std::lround(std::nearbyint((75.0 - static_cast<double>(title.size())) / 2));
  int page = 0, pline = 0;
  for (long i = 1; i <= records; ++i) {
    std::fseek(f, (index[static_cast<size_t>(i)].recnum - 1L) * kRecord, SEEK_SET);
    if (std::fread(rec, 1, kRecord, f) != kRecord) break;
    if (rec[kRecord - 1] == 'D') continue;
    if (pline <= 0) {
      if (page > 0) out += '\x0c';
      ++page;
      char number[16];
      std::snprintf(number, sizeof number, "%4d", page);
      out += basic::FixedWidth(std::string("Run Date: ") + kDate + " " + kTime, 65) + "Page: " + number + "\r\n";
      out += "Program name: PHONEREP\r\n";
      out += std::string(static_cast<size_t>(std::max(c - 1, 0L)), ' ') + title + "\r\n";
      out += "\r\n";
      out += basic::FixedWidth("Name", 30) + basic::FixedWidth("First", 20) + "City\r\n";
      out += std::string(75, '=') + "\r\n";
      send();
      pline = kLinesPerPage;
    }
    out.append(rec + 15, 25);
    send();
    out += "     ";
    out.append(rec, 15);
    send();
    out += "     ";
    out.append(rec + 103, 25);
    out += "\r\n";
    send();
    --pline;
  }
  out += '\x0c';
  send();
  std::fclose(f);
}

}  // namespace bench
