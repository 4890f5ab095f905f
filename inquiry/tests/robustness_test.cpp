// JEX7 on damaged inquiry definitions, forms and settings, and under seeded random keys:
// every run ends cleanly and leaves the definition file whole.
#include <gtest/gtest.h>

#include "common/definition_editor/tests/editor_robustness.h"
#include "common/definitions/definition_record.h"
#include "inquiry/program.h"

namespace {

using jex::definitions::InquiryDefinitionRecord;

std::string Bytes(const InquiryDefinitionRecord& r) {
  const auto b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

InquiryDefinitionRecord Inquiry(const std::string& key, const std::string& print, const std::string& wide = "N") {
  InquiryDefinitionRecord r;
  r.key = jex::definitions::DefinitionKey(key);
  r.program_name = "SALESi" + key;
  r.wide_line_flag = wide;
  r.print_list = print;
  r.sort_list = "9,,-1,x";
  r.break_list = "\xff\xfe";
  r.total_list = std::string(50, '9');
  return r;
}

// The good file first, then its damaged copies and records with odd values.
std::vector<jex_test::DamagedFile> Files() {
  const std::string good = jex_test::TwoDefinitions(Bytes(Inquiry("1", "1,2,3")), Bytes(Inquiry("2", "4")));
  std::vector<jex_test::DamagedFile> files = {{"good", good}};
  for (const auto& d : jex_test::DamagedCopies(good, jex::definitions::kDefinitionRecordLength)) files.push_back(d);
  files.push_back({"lists of garbage", Bytes(Inquiry("1", "\xff\x01,;/?,,,99999,-0,1e9", "Y")) +
                                          Bytes(Inquiry("7", std::string(50, ','))) +
                                          Bytes(Inquiry("8", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"))});
  return files;
}

TEST(InquiryEditorRobustness, LookingLeavesFilesAlone) {
  jex_test::EditorRobustness(RunJex7, ".US2", Files()).LookingLeavesFilesAlone();
}

TEST(InquiryEditorRobustness, DamagedFormsAndSettings) {
  jex_test::EditorRobustness(RunJex7, ".US2", Files()).DamagedFormsAndSettings();
}

TEST(InquiryEditorRobustness, OddForms) { jex_test::EditorRobustness(RunJex7, ".US2", Files()).OddForms(71u); }

TEST(InquiryEditorRobustness, RandomKeys) {
  jex_test::EditorRobustness editor(RunJex7, ".US2", Files());
  for (uint32_t seed : {7u, 1995u, 20270101u}) editor.RandomKeys(seed, 24);
}

}  // namespace
