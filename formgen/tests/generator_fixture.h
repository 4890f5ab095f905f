// Runs JEX3 headlessly in a suite directory (testing/) over a small form: the settings,
// the form definition file, the skeleton (the real one, or one of 42 one-line chunks
// whose marker lines "'@k" show where each generated block stands) and the include file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "formgen/kept_fields.h"
#include "formgen/program.h"
#include "testing/lines.h"
#include "testing/phone_form.h"
#include "testing/standard.h"
#include "testing/suite_dir.h"

namespace jex::formgen::test_support {

using jex_test::Field;
using jex_test::PhoneFields;
using jex_test::PhoneHeader;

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

// A skeleton of 42 chunks, each its marker comment "'@k".
inline std::string MarkerSkeleton(int chunks = 42) {
  std::string out;
  for (int k = 1; k <= chunks; ++k) out += "'@" + std::to_string(k) + "\r\nXX\r\n";
  return out;
}

inline std::string RealSkeleton() { return jex_test::SourceSkeleton("maint.skl"); }

using jex_test::SplitLines;

class GeneratorRun : public jex_test::SuiteDir {
 public:
  GeneratorRun() {
    set_program_dir(dir.path() / "jex");
    settings = SetupRecord::Defaults();
    settings.program_dir = "";
    header = PhoneHeader();
    fields = PhoneFields();
    skeleton = MarkerSkeleton();
  }

  // Writes the files and runs JEX3 with the mailbox holding `db`; a hand-over ends the run.
  dos::RunResult Run(std::string_view keys = "{Enter}{Enter}", std::string db = "PHONE") {
    WriteFiles();
    return SuiteDir::Run(RunJex3, keys, db);
  }

  void WriteFiles() {
    if (write_settings) WriteSettingsRecord(settings);
    if (write_form) WriteForm(header, fields);
    if (write_skeleton) {
      std::ofstream(program_dir() / "maint.skl", std::ios::binary) << skeleton;
    }
    if (!include.empty()) dir.Write("PHONE.INC", include);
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

  SetupRecord settings;
  FormHeaderRecord header;
  std::vector<FieldDefinitionRecord> fields;
  std::string skeleton;
  std::string include;
  std::string source_name = "PHONE.Q&Z";
  bool write_settings = true, write_form = true, write_skeleton = true;
};

}  // namespace jex::formgen::test_support
