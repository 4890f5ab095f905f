// JEX4 on damaged report definitions, forms and settings, and under seeded random keys:
// every run ends cleanly and leaves the definition file whole.
#include <gtest/gtest.h>

#include "common/definition_editor/tests/editor_robustness.h"
#include "common/definitions/definition_record.h"
#include "report/program.h"

namespace {

using jex::definitions::ReportDefinitionRecord;

std::string Bytes(const ReportDefinitionRecord& r) {
  const auto b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

ReportDefinitionRecord Report(const std::string& key, int16_t margin, const std::string& print, const std::string& style = "N") {
  ReportDefinitionRecord r;
  r.key = jex::definitions::DefinitionKey(key);
  r.program_name = "SALESp" + key;
  r.print_style = style;
  r.print_list = print;
  r.sort_list = "9,,-1,x";
  r.break_list = "2,2,2,2";
  r.total_list = "1";
  r.margin = margin;
  return r;
}

// The good file first, then its damaged copies and records with odd values.
std::vector<jex_test::DamagedFile> Files() {
  const std::string good = jex_test::TwoDefinitions(Bytes(Report("1", 3, "1,2,3")), Bytes(Report("2", 0, "4")));
  std::vector<jex_test::DamagedFile> files = {{"good", good}};
  for (const auto& d : jex_test::DamagedCopies(good, jex::definitions::kDefinitionRecordLength)) files.push_back(d);
  files.push_back({"huge margin", Bytes(Report("1", 32767, "1,2,3,4")) + Bytes(Report("2", 99, "1,1,1,1,1,1,1,1,1,1"))});
  files.push_back({"negative margin", Bytes(Report("1", -32768, "1,2")) + Bytes(Report("5", -1, "2", "Y"))});
  files.push_back({"lists of garbage", Bytes(Report("1", 0, "\xff\x01,;/?,,,99999,-0,1e9", "L")) +
                                          Bytes(Report("7", 5, std::string(50, ',')))});
  return files;
}

TEST(ReportEditorRobustness, LookingLeavesFilesAlone) {
  jex_test::EditorRobustness(RunJex4, ".US1", Files()).LookingLeavesFilesAlone();
}

TEST(ReportEditorRobustness, DamagedFormsAndSettings) {
  jex_test::EditorRobustness(RunJex4, ".US1", Files()).DamagedFormsAndSettings();
}

TEST(ReportEditorRobustness, OddForms) { jex_test::EditorRobustness(RunJex4, ".US1", Files()).OddForms(41u); }

TEST(ReportEditorRobustness, RandomKeys) {
  jex_test::EditorRobustness editor(RunJex4, ".US1", Files());
  for (uint32_t seed : {4u, 1995u, 20270101u}) editor.RandomKeys(seed, 24);
}

}  // namespace
