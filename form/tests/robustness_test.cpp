// Any key sequence on damaged, short or odd form files: the form chain's programs end by
// a hand-over or when the keys run out, never by a run-time error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/program.h"
#include "form/tests/form_fixture.h"
#include "testing/random_keys.h"
#include "testing/suite_dir.h"
#include "tools/program_table.h"

namespace jex::form {
namespace {

using test_support::Bytes;
using jex_test::SuiteDir;
using test_support::Field;
using test_support::HeaderAndStamp;

std::vector<std::string> Files() {
  FieldDefinitionRecord odd = Field("  10", "odd");
  odd.row = -5;
  odd.column = 32767;
  odd.prompt_width = 500;
  odd.length = "-9";
  odd.decimals = "-9";
  odd.type = "N";
  FieldDefinitionRecord zero = Field("  20", "zero");
  zero.prompt_width = 0;
  std::string garbage(476, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 37 + 11) % 256);
  return {"",
          HeaderAndStamp(),
          HeaderAndStamp() + Bytes(odd.ToBytes()) + Bytes(zero.ToBytes()),
          HeaderAndStamp().substr(0, 200),
          garbage,
          HeaderAndStamp() + Bytes(Field("1000", "big").ToBytes()) + std::string(50, 'x')};
}

// In this order: the seeded stream picks from it by position.
const std::vector<std::string> kKeys = {
    "{Enter}", "{Esc}", "{Up}", "{Down}", "{PgUp}", "{PgDn}", "{Left}", "{Right}", "{Home}", "{End}",
    "{Ins}",   "{Del}", "{Bksp}", "{F1}", "{F2}", "a", "A", "1", "5", "0", "9", "*", "?", "n",
    "y",       "d",     "s",      "b",    "N",    "Y", "M", " ", ".", "-", "q", "Q", "7", "2"};

TEST(RobustnessTest, RandomKeysOnOddFilesEndCleanly) {
  jex_test::RandomKeys random(1995, kKeys);
  const std::vector<std::string> files = Files();
  // Data base selection comes from the player's table of built programs.
  const dos::ProgramFn jex0 = tools::SuiteProgram("JEX0");
  ASSERT_TRUE(jex0);
  const dos::ProgramFn programs[] = {jex0, RunJex1, RunJex2};
  for (int round = 0; round < 60; ++round) {
    SuiteDir chain;
    chain.WriteSettings();
    chain.Add('0', jex0);
    chain.Add('1', RunJex1);
    chain.Add('2', RunJex2);
    const std::string& file = files[static_cast<size_t>(round) % files.size()];
    chain.dir.Write("PHONE.USE", file);
    const std::string keys = random.Script(120);
    const dos::RunResult r = chain.Run(programs[round % 3], keys, round % 5 == 0 ? "" : "PHONE");
    EXPECT_EQ(r.error, 0) << "round " << round << " keys " << keys;
  }
}

}  // namespace
}  // namespace jex::form
