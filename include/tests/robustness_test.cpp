// JEX9 on damaged definition files, forms and settings, and under seeded random keys: every
// run ends cleanly, and the files it reads are left as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definitions/definition_record.h"
#include "common/records/setup_record.h"
#include "include/program.h"
#include "testing/damaged_files.h"
#include "testing/phone_form.h"
#include "testing/random_keys.h"
#include "testing/suite_dir.h"

namespace jex::include {
namespace {

using jex_test::DamagedCopies;
using jex_test::DamagedFile;

std::string Definition(int number, const std::string& program) {
  definitions::ReportDefinitionRecord r;
  r.key = definitions::DefinitionKey(std::to_string(number));
  r.program_name = program;
  const definitions::DefinitionRecordBytes b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

// The phone form with report RPT1 and inquiry INQ1, then one file replaced by `damaged`.
struct Files {
  std::string settings, form, reports, inquiries;
};

Files GoodFiles() {
  SetupRecord setup = SetupRecord::Defaults();
  setup.quickbasic_dir = "C:\\QB45\\";
  const SettingsBytes s = setup.ToBytes();
  return {std::string(s.begin(), s.end()), jex_test::FormFileBytes(jex_test::PhoneHeader(), jex_test::PhoneFields()),
          Definition(1, "RPT1") + Definition(2, "RPT2"), Definition(1, "INQ1")};
}

// Every damaged version of every file the maker reads, the others good.
std::vector<std::pair<std::string, Files>> Cases() {
  const Files good = GoodFiles();
  std::vector<std::pair<std::string, Files>> cases = {{"good files", good}};
  auto add = [&](const std::string& what, std::string Files::*file, size_t record) {
    for (const DamagedFile& d : DamagedCopies(good.*file, record)) {
      Files f = good;
      f.*file = d.bytes;
      cases.push_back({what + " " + d.name, f});
    }
  };
  add("settings", &Files::settings, kSettingsRecordLength);
  add("form", &Files::form, kFormRecordLength);
  add("reports", &Files::reports, definitions::kDefinitionRecordLength);
  add("inquiries", &Files::inquiries, definitions::kDefinitionRecordLength);
  return cases;
}

class Maker : public jex_test::SuiteDir {
 public:
  explicit Maker(const Files& files) : files_(files) {
    set_program_dir(dir.path() / "jex");
    dir.Write("JEXS.DAT", files.settings);
    dir.Write("PHONE.USE", files.form);
    dir.Write("PHONE.US1", files.reports);
    dir.Write("PHONE.US2", files.inquiries);
  }
  // The files read are as they were.
  void ExpectFilesAlone(const std::string& what) const {
    EXPECT_EQ(dir.Read("JEXS.DAT"), files_.settings) << what;
    EXPECT_EQ(dir.Read("PHONE.USE"), files_.form) << what;
    EXPECT_EQ(dir.Read("PHONE.US1"), files_.reports) << what;
    EXPECT_EQ(dir.Read("PHONE.US2"), files_.inquiries) << what;
  }

 private:
  Files files_;
};

// In this order: the seeded stream picks from it by position.
const std::vector<std::string> kKeys = {"{Enter}", "{Esc}", "{Left}", "{Right}", "{Home}", "{End}", "{Del}",
                                        "{Bksp}",  "{Up}",  "{Down}", "{F1}",    "{Ins}",  "R",     "P",
                                        "T",       "1",     "I",      "N",       "Q",      "PHONE", "RPT1",
                                        ".",       "\\",    "?",      " ",       "{#0}",   "{#200}", "a"};

TEST(IncludeMakerRobustness, DamagedFilesEndCleanly) {
  for (const auto& [what, files] : Cases()) {
    for (const char* keys : {"RPT1{Enter}", "PHONE{Enter}", "NOPE{Enter}{Enter}{Esc}{Enter}"}) {
      Maker run(files);
      dos::RunResult r;
      EXPECT_NO_THROW(r = run.Run(RunJex9, keys, "PHONE")) << what << " keys " << keys;
      EXPECT_EQ(r.error, 0) << what << " keys " << keys;
      run.ExpectFilesAlone(what + " keys " + keys);
    }
  }
}

TEST(IncludeMakerRobustness, RandomKeys) {
  const std::vector<std::pair<std::string, Files>> cases = Cases();
  for (uint32_t seed : {9u, 1995u, 20270101u}) {
    jex_test::RandomKeys random(seed, kKeys);
    for (int round = 0; round < 20; ++round) {
      const auto& [name, files] = cases[random.Next() % cases.size()];
      Maker run(files);
      run.Add('M', RunJex9);  // the menu starts the maker again, so the whole stream is used
      const std::string keys = random.Script(60);
      const std::string what = name + " seed " + std::to_string(seed) + " keys " + keys;
      dos::RunResult r;
      EXPECT_NO_THROW(r = run.Run(RunJex9, keys, round % 4 == 3 ? "" : "PHONE")) << what;
      EXPECT_EQ(r.error, 0) << what;
      run.ExpectFilesAlone(what);
    }
  }
}

}  // namespace
}  // namespace jex::include
