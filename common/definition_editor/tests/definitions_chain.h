// Runs a definitions editor headlessly in a suite directory (testing/): the settings file
// naming C:\JEX\, a small form of the data base SALES, the key script and the mailbox;
// records the programs started, the tones, the screen and the files, for the report and
// inquiry editors' tests.
#pragma once

#include <string>
#include <vector>

#include "common/definitions/definition_record.h"
#include "common/records/form_records.h"
#include "common/records/setup_record.h"
#include "testing/suite_dir.h"

namespace jex_test {

inline constexpr std::string_view kJexDir = "C:\\JEX\\";

inline jex::FieldDefinitionRecord FormField(int number, std::string type, std::string length,
                                            std::string decimals, std::string title, std::string attributes = "") {
  jex::FieldDefinitionRecord f = jex::FieldDefinitionRecord::Blank();
  f.key = jex::definitions::DefinitionKey(std::to_string(number));
  f.row = 5;
  f.column = 5;
  f.prompt_width = 20;
  f.prompt = "Prompt";
  f.variable_name = "v" + std::to_string(number);
  f.type = std::move(type);
  f.length = std::move(length);
  f.decimals = std::move(decimals);
  f.report_title = std::move(title);
  f.attributes = std::move(attributes);
  return f;
}

// Fields: 1 Customer^Name (text 20), 2 Qty (number 5), 3 Unit^Price (number 7.2),
// 4 Work (a numeric work variable 6.2).
inline std::vector<jex::FieldDefinitionRecord> SalesFields() {
  return {FormField(10, "L", "20", "  ", "Customer^Name"), FormField(20, "N", "5 ", "0 ", "Qty"),
          FormField(30, "N", "7 ", "2 ", "Unit^Price"), FormField(40, "N", "6 ", "2 ", "Work", "DEFINE")};
}

class DefinitionsChain : public SuiteDir {
 public:
  DefinitionsChain() {
    jex::SetupRecord setup = jex::SetupRecord::Defaults();
    setup.program_dir = std::string(kJexDir);
    WriteSettingsRecord(setup);
  }

  // SALES.USE: the header (program name "salesf") and stamp records, then the fields.
  void WriteForm(const std::vector<jex::FieldDefinitionRecord>& fields = SalesFields()) {
    jex::FormHeaderRecord h;
    h.program_name = "salesf";
    SuiteDir::WriteForm(h, fields, "SALES.USE");
  }

  // Runs `program` until it starts another program (recorded, not run) or the keys end.
  dos::RunResult Run(dos::ProgramFn program, std::string_view keys, std::string_view mailbox = "SALES") {
    return SuiteDir::Run(std::move(program), keys, mailbox);
  }

  std::string Text(int row, int col, int width) const {
    return machine->row_text(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(width));
  }

  // Record `n` (from 1) of a definition file, or "" past its end.
  std::string Record(const std::string& file, size_t n) const {
    const std::string bytes = dir.Read(file);
    const size_t at = (n - 1) * 314;
    return bytes.size() >= at + 314 ? bytes.substr(at, 314) : "";
  }
  size_t Records(const std::string& file) const { return dir.Read(file).size() / 314; }
};

}  // namespace jex_test
