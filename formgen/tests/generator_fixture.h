// Runs JEX3 headlessly in a temporary working directory over a small form: the settings,
// the form definition file, the skeleton (the real one, or one of 42 one-line chunks
// whose marker lines "'@k" show where each generated block stands) and the include file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/records/setup_record.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "common/records/form_records.h"
#include "common/tests/temp_dir.h"
#include "formgen/kept_fields.h"
#include "formgen/program.h"

namespace jex::formgen::test_support {


// A field record: key (prompt number), variable, type, length, decimals, attributes; at
// column 5 with prompt width 20 and the prompt given (default "Prompt " + the number).
inline FieldDefinitionRecord Field(int number, std::string var, std::string type = "L", std::string length = "10",
                                   std::string decimals = "  ", std::string attributes = "",
                                   std::string prompt = "") {
  FieldDefinitionRecord f = FieldDefinitionRecord::Blank();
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

// A kept field made from a field record, as the kept-field table holds it.
inline KeptField Kept(const FieldDefinitionRecord& r, int input_number = 2) {
  KeptField f;
  f.record = r;
  f.var = basic::RTrim(r.variable_name);
  f.code = AttributeCode(r);
  f.type = basic::UCase(r.type);
  f.input_number = input_number;
  return f;
}

// The phone example's form: name (key), tel with a mask, amount with a range.
inline std::vector<FieldDefinitionRecord> PhoneFields() {
  return {Field(10, "who", "L", "25", "  ", "", "Name"), Field(20, "tel", "L", "8 ", "  ", "MASK ###-####", "Tel"),
          Field(30, "amount", "N", "7 ", "2 ", "RANGE 1 500", "Amount")};
}

inline FormHeaderRecord PhoneHeader(char resort = 'N', std::string exit_program = "MENU") {
  FormHeaderRecord h;
  h.program_name = "PHONE";
  h.data_file_name = "PHONE";
  h.title = "Phone Book";
  h.sub_title = "Names and Numbers";
  h.author = "Pat Smith";
  h.exit_program = std::move(exit_program);
  h.resort_flag = resort;
  return h;
}

// A skeleton of 42 chunks, each its marker comment "'@k".
inline std::string MarkerSkeleton(int chunks = 42) {
  std::string out;
  for (int k = 1; k <= chunks; ++k) out += "'@" + std::to_string(k) + "\r\nXX\r\n";
  return out;
}

inline std::string RealSkeleton() {
  std::ifstream in(std::string(JEX_SOURCE_DIR) + "/skeletons/maint.skl", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text lines of a file with CR LF line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

class GeneratorRun {
 public:
  GeneratorRun() {
    std::filesystem::create_directory(program_dir());
    settings = SetupRecord::Defaults();
    settings.program_dir = "";
    header = PhoneHeader();
    fields = PhoneFields();
    skeleton = MarkerSkeleton();
  }

  std::filesystem::path program_dir() const { return dir.path() / "jex"; }

  // Writes the files and runs JEX3 with the mailbox holding `db`; a hand-over ends the run.
  dos::RunResult Run(std::string_view keys = "{Enter}{Enter}", std::string db = "PHONE") {
    WriteFiles();
    dos::HeadlessConfig config;
    config.cwd = dir.path();
    config.program_dir = program_dir();
    config.keys = std::string(keys);
    machine = std::make_unique<dos::HeadlessMachine>(config);
    WriteActiveName(*machine, db);
    return dos::RunChain(*machine, RunJex3, [](dos::Machine&, const std::string&) -> dos::ProgramFn {
      return [](dos::Machine&) { throw dos::ProgramEnd{}; };
    }, 2);
  }

  void WriteFiles() {
    const SettingsBytes s = settings.ToBytes();
    if (write_settings) dir.Write("JEXS.DAT", std::string(s.begin(), s.end()));
    std::string form;
    auto add = [&form](const FormRecordBytes& b) { form.append(b.begin(), b.end()); };
    add(header.ToBytes());
    add(FormStampRecord::ForNewHeader(header, "14:05:09", "07-03-1995").bytes);
    for (const FieldDefinitionRecord& f : fields) add(f.ToBytes());
    if (write_form) dir.Write("PHONE.USE", form);
    if (write_skeleton) {
      std::ofstream(program_dir() / "maint.skl", std::ios::binary) << skeleton;
    }
    if (!include.empty()) dir.Write("PHONE.INC", include);
  }

  // A file of the working directory found as DOS finds it, without regard to case.
  std::string ReadAnyCase(const std::string& name) const {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (basic::UCase(entry.path().filename().string()) == basic::UCase(name))
        return dir.Read(entry.path().filename().string());
    return "";
  }

  // The source the run wrote. The marker skeleton is no program, so the check rejects
  // its runs: their source is the one kept as PHONE.ERR, the same lines.
  std::string Source() const {
    return std::filesystem::exists(dir.path() / source_name) ? dir.Read(source_name) : dir.Read("PHONE.ERR");
  }
  std::vector<std::string> SourceLines() const { return SplitLines(Source()); }
  bool HasLine(const std::string& line) const {
    const std::vector<std::string> lines = SourceLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The lines generated after chunk k of the marker skeleton, up to the next marker.
  std::vector<std::string> Block(int k) const {
    const std::vector<std::string> lines = SourceLines();
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
      if (line.rfind("'@", 0) == 0) {
        if (in) break;
        in = line == "'@" + std::to_string(k);
        continue;
      }
      if (in) out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> starts() const {
    std::vector<std::string> out;
    for (const std::string& e : machine->events())
      if (e.rfind("start ", 0) == 0) out.push_back(e.substr(6));
    return out;
  }
  bool HasEvent(std::string_view event) const {
    for (const std::string& e : machine->events())
      if (e == event) return true;
    return false;
  }
  std::string Row(int row) const { return basic::RTrim(machine->row_text(row)); }

  jex_test::TempDir dir;
  SetupRecord settings;
  FormHeaderRecord header;
  std::vector<FieldDefinitionRecord> fields;
  std::string skeleton;
  std::string include;
  std::string source_name = "PHONE.Q&Z";
  bool write_settings = true, write_form = true, write_skeleton = true;
  std::unique_ptr<dos::HeadlessMachine> machine;
};

}  // namespace jex::formgen::test_support
