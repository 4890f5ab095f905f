// The robustness rounds both definitions editors run: damaged definition, form and
// settings files, each with a few keys that change nothing and with seeded random keys.
// Every run ends cleanly (a hand-over, the keys running out or the error trap, never an
// untrapped error or an exception), and a definition file is only ever left as it was
// or as whole records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definition_editor/tests/definitions_chain.h"
#include "testing/damaged_files.h"
#include "testing/random_keys.h"

namespace jex_test {

// In this order: the seeded stream picks from it by position.
inline const std::vector<std::string> kEditorKeys = {
    "{Enter}", "{Esc}", "{Up}",   "{Down}", "{PgUp}", "{PgDn}", "{Left}", "{Right}", "{Home}", "{End}",
    "{Del}",   "{Bksp}", "{F1}",  "{F2}",   "{Ins}",  "1",      "2",      "3",       "9",      "0",
    ",",       "-",     "A",      "a",      "D",      "S",      "N",      "Y",       "L",      "?",
    " ",       "x",     "{#0}",   "{#200}", "{Tab}",  "5"};

// A valid definition file for the SALES form: two records, the second deleted.
inline std::string TwoDefinitions(const std::string& first, const std::string& second) {
  std::string deleted = second;
  deleted[jex::definitions::kDeletedOffset] = 'D';
  return first + deleted;
}

class EditorRobustness {
 public:
  // `extension` ".US1" or ".US2"; `damaged` the definition files to try, the good one first.
  EditorRobustness(dos::ProgramFn program, std::string extension, std::vector<DamagedFile> damaged)
      : program_(std::move(program)), file_("SALES" + extension), damaged_(std::move(damaged)) {}

  // Keys that only look (leave at once; step, list and preview, then leave): the file stays as it was.
  void LookingLeavesFilesAlone() {
    for (const DamagedFile& d : damaged_) {
      for (const char* keys : {"{Esc}", "{PgDn}{F1}{F2}{PgDn}{PgUp}{Enter}{Enter}{Esc}", "1{Enter}{F2}{Enter}{Esc}"}) {
        DefinitionsChain chain;
        chain.WriteForm();
        chain.dir.Write(file_, d.bytes);
        const dos::RunResult r = RunClean(chain, keys, "SALES", d.name);
        EXPECT_EQ(r.error, 0) << d.name << " keys " << keys;
        EXPECT_EQ(chain.dir.Read(file_), d.bytes) << d.name << " keys " << keys;
      }
    }
  }

  // Damaged forms and settings: the warning, a message or the trap; a definition file made holds whole records.
  void DamagedFormsAndSettings() {
    const std::string form = FormFileBytes(jex::FormHeaderRecord{}, SalesFields());
    for (const DamagedFile& d : DamagedCopies(form, jex::kFormRecordLength)) {
      DefinitionsChain chain;
      chain.dir.Write("SALES.USE", d.bytes);
      const dos::RunResult r = RunClean(chain, "1{Enter}{Enter}{Enter}{Esc}{Esc}", "SALES", "form " + d.name);
      EXPECT_EQ(r.error, 0) << "form " << d.name;
      EXPECT_EQ(chain.dir.Read(file_).size() % jex::definitions::kDefinitionRecordLength, 0u) << "form " << d.name;
      EXPECT_EQ(chain.dir.Read("SALES.USE"), d.bytes) << "form " << d.name;
    }
    const jex::SettingsBytes good = jex::SetupRecord::Defaults().ToBytes();
    for (const DamagedFile& d : DamagedCopies(std::string(good.begin(), good.end()), good.size())) {
      DefinitionsChain chain;
      chain.WriteForm();
      chain.dir.Write("JEXS.DAT", d.bytes);
      const dos::RunResult r = RunClean(chain, "{PgDn}{Esc}{Enter}{Esc}", "SALES", "settings " + d.name);
      EXPECT_EQ(r.error, 0) << "settings " << d.name;
      EXPECT_EQ(chain.dir.Read("JEXS.DAT"), d.bytes) << "settings " << d.name;
    }
  }

  // Forms whose fields hold odd lengths, decimals, types and titles: the field list, the
  // summary, the preview and the checks take them, under fixed and random keys.
  void OddForms(uint32_t seed) {
    auto odd = [](std::string type, std::string length, std::string decimals, std::string title) {
      std::vector<jex::FieldDefinitionRecord> fields = SalesFields();
      fields[1] = FormField(20, std::move(type), std::move(length), std::move(decimals), std::move(title));
      return fields;
    };
    const std::vector<std::pair<std::string, std::vector<jex::FieldDefinitionRecord>>> forms = {
        {"negative length", odd("N", "-9", "-9", "Qty")},
        {"huge length", odd("L", "99", "  ", "Wide^Field")},
        {"length of letters", odd("N", "ZZ", "ZZ", "Qty")},
        {"more decimals than length", odd("N", "2 ", "9 ", "Qty")},
        {"unknown type", odd("X", "5 ", "0 ", "Qty")},
        {"title of carets", odd("L", "5 ", "  ", std::string(25, '^'))},
        {"title of 0xFF", odd("N", "0 ", "0 ", std::string(25, '\xff'))},
        {"many fields", [] {
           std::vector<jex::FieldDefinitionRecord> many;
           for (int k = 1; k <= 150; ++k) many.push_back(FormField(k * 10, k % 2 ? "L" : "N", "3 ", "1 ", "F" + std::to_string(k)));
           return many;
         }()}};
    jex_test::RandomKeys random(seed, kEditorKeys);
    for (const auto& [name, fields] : forms) {
      std::vector<std::string> scripts = {"1{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{F1}{F2}{Esc}",
                                          "1{Enter}{F2}{Esc}{F1}{Esc}A{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"};
      for (int round = 0; round < 6; ++round) scripts.push_back(random.Script(150));
      for (const std::string& keys : scripts) {
        DefinitionsChain chain;
        chain.WriteForm(fields);
        chain.dir.Write(file_, damaged_.front().bytes);
        for (char program : {'M', '5', '6'}) chain.Add(program, program_);
        const dos::RunResult r = RunClean(chain, keys, "SALES", name + " keys " + keys);
        EXPECT_EQ(r.error, 0) << name << " keys " << keys;
        EXPECT_EQ(chain.dir.Read(file_).size() % jex::definitions::kDefinitionRecordLength, 0u) << name;
      }
    }
  }

  // Seeded random keys over the damaged files, with and without an active data base.
  void RandomKeys(uint32_t seed, int rounds) {
    jex_test::RandomKeys random(seed, kEditorKeys);
    for (int round = 0; round < rounds; ++round) {
      const DamagedFile& d = damaged_[static_cast<size_t>(round) % damaged_.size()];
      DefinitionsChain chain;
      chain.WriteForm();
      chain.dir.Write(file_, d.bytes);
      // The menu and the generator start the editor again, so the whole stream is used.
      for (char program : {'M', '5', '6'}) chain.Add(program, program_);
      const std::string keys = random.Script(150);
      const std::string what = d.name + " round " + std::to_string(round) + " keys " + keys;
      const dos::RunResult r = RunClean(chain, keys, round % 4 == 3 ? "" : "SALES", what);
      EXPECT_EQ(r.error, 0) << what;
      const std::string after = chain.dir.Read(file_);
      // Records are rewritten in place or added whole; nothing is cut off.
      EXPECT_GE(after.size(), d.bytes.size()) << what;
      if (after.size() != d.bytes.size()) {
        EXPECT_EQ(after.size() % jex::definitions::kDefinitionRecordLength, 0u) << what;
      }
    }
  }

 private:
  dos::RunResult RunClean(DefinitionsChain& chain, const std::string& keys, const std::string& mailbox,
                          const std::string& what) {
    dos::RunResult r;
    EXPECT_NO_THROW(r = chain.Run(program_, keys, mailbox)) << what;
    return r;
  }

  dos::ProgramFn program_;
  std::string file_;
  std::vector<DamagedFile> damaged_;
};

}  // namespace jex_test
