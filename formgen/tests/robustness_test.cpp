// Damaged and odd inputs end the run cleanly: short and garbled form files, short or
// strange settings, odd mailbox names and random keys at every wait.
#include <gtest/gtest.h>

#include <functional>

#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::GeneratorRun;

// A deterministic byte source for garbled files and key scripts.
class Bytes {
 public:
  explicit Bytes(uint32_t seed) : state_(seed) {}
  uint8_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<uint8_t>(state_ >> 16);
  }
  std::string Text(size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += static_cast<char>(Next());
    return out;
  }

 private:
  uint32_t state_;
};

// The run ended by a hand-over (to JEX2, or JEX4 from the trap), by the keys running out,
// or with a run-time error that the runner reports; it never escapes as anything else.
void ExpectCleanEnd(GeneratorRun& run, const std::string& keys, const std::string& db, const std::string& what) {
  dos::RunResult result;
  EXPECT_NO_THROW(result = run.Run(keys, db)) << what;
  EXPECT_GE(result.programs, 1) << what;
}

TEST(Robustness, DamagedFormFiles) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Bytes bytes(seed);
    GeneratorRun run;
    run.write_form = false;
    const auto header = run.header.ToBytes();
    std::string form(header.begin(), header.end());
    form += bytes.Text(119 + seed * 61);  // a garbled stamp and field records, the last cut short
    run.dir.Write("PHONE.USE", form);
    ExpectCleanEnd(run, "{Enter}{Enter}{Enter}", "PHONE", "seed " + std::to_string(seed));
  }
}

TEST(Robustness, FieldRecordsWithOddValues) {
  using Change = std::function<void(FieldDefinitionRecord&)>;
  const std::pair<std::string, Change> cases[] = {
      {"a negative prompt width", [](auto& f) { f.prompt_width = -300; }},
      {"a place off the screen", [](auto& f) { f.row = 32767; f.column = -32768; }},
      {"a prompt of quotes", [](auto& f) { f.prompt = std::string(30, '"'); }},
      {"an attribute without blanks", [](auto& f) { f.attributes = std::string(25, 'R'); }},
      {"a range of blanks", [](auto& f) { f.attributes = "RANGE" + std::string(20, ' '); }},
      {"a date without format", [](auto& f) { f.attributes = "DATE"; }},
      {"zero bytes", [](auto& f) { f.prompt = std::string(30, '\0'); f.attributes = std::string(25, '\0'); }},
  };
  for (const auto& [name, change] : cases) {
    GeneratorRun run;
    change(run.fields[1]);
    ExpectCleanEnd(run, "{Enter}{Enter}", "PHONE", name);
    EXPECT_FALSE(run.Source().empty()) << name;
  }
}

TEST(Robustness, OddSettingsAndNames) {
  {
    GeneratorRun run;
    run.write_settings = false;
    run.dir.Write("JEXS.DAT", "short");
    ExpectCleanEnd(run, "{Enter}{Enter}", "PHONE", "a short settings file");
    EXPECT_FALSE(run.Source().empty());
  }
  {
    GeneratorRun run;
    run.settings.source_ext = "\"\"\"";
    run.settings.data_ext = "A\"B";
    run.settings.program_dir = "C:\\NOWHERE\\AT\\ALL\\";
    ExpectCleanEnd(run, "{Enter}{Enter}{Enter}", "PHONE", "odd extensions and a missing program directory");
  }
  for (const std::string name : {"a b", "1PHONE", "PH?NE", "\xB3\xB3", "PHONE.X"}) {
    GeneratorRun run;
    ExpectCleanEnd(run, "{Enter}{Enter}{Enter}", name, "the name " + name);
  }
}

TEST(Robustness, RandomKeysAtEveryWait) {
  const std::string keys[] = {"{Esc}", "{Right}", "{Left}", "{F1}", "{Del}", "x", "{Enter}", "{PgDn}", "{Up}"};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Bytes bytes(seed);
    std::string script;
    for (int i = 0; i < 8; ++i) script += keys[bytes.Next() % std::size(keys)];
    GeneratorRun run;
    ExpectCleanEnd(run, script, seed % 3 == 0 ? "" : "PHONE", script);
  }
}

}  // namespace
}  // namespace jex::formgen
