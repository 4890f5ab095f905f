// The robustness rounds the report and inquiry generators share: damaged definition,
// skeleton, settings and form files; seeded random keys at the generator's question and
// boxes; and the generated program under random keys at its prompt and selection dialog
// and with a data file whose last record is cut short. Every play is bounded: one that
// has not ended after a minute is stopped and counts as a hang.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gen/tests/listing_fixture.h"
#include "testing/damaged_files.h"
#include "testing/random_keys.h"
#include "testing/standard.h"

namespace jex::gen::listing_test {

// What differs between the two generators.
struct ListingCase {
  std::string generator;  // "JEX5", "JEX6"
  std::string extension;  // ".US1", ".US2"
  std::string skeleton;   // "PRINT.SKL", "INQ.SKL"
  // Leaves the prompt of the generated program (after the keys under test).
  std::string leave_keys;
};

// Sets a stop flag when its time runs out before it is destroyed.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) stop_ = true;
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_all();
    thread_.join();
  }
  const std::atomic<bool>* flag() const { return &stop_; }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;  // last: started when the rest is ready
};

using jex_test::DamagedFile;

// In this order: the seeded streams pick from them by position.
// Enter, Left and Right are the keys the boxes take: they come more often.
inline const std::vector<std::string> kGeneratorKeys = {
    "{Enter}", "{Enter}", "{Enter}", "{Enter}", "{Left}", "{Left}", "{Right}", "{Right}", "{Esc}", "{Up}",
    "{Down}",  "1",       "2",       "3",       "9",      "0",      "A",       "a",       "x",     " ",
    "{Bksp}",  "{F1}",    "{#0}"};
inline const std::vector<std::string> kProgramKeys = {
    "{Enter}", "{Esc}", "S", "s", "1", "2", "3", "8", "9", "0", "=", "<", ">", "I", "N", "A", "O", "M", "F",
    "x",       " ",     "-", "{PgUp}", "{PgDn}", "{Home}", "{End}", "{Up}", "{Down}", "{Bksp}", "{#0}", "{#255}", "{F1}"};

class ListingRobustness : public ListingBase {
 public:
  explicit ListingRobustness(ListingCase kind) : kind_(std::move(kind)) { people = PhoneBook(); }

  // A play that must end by itself, without an exception or an untrapped error.
  tools::PlayResult Bounded(const std::string& program, const std::string& keys, const std::string& command,
                            const std::string& what) {
    tools::PlayOptions options;
    options.dir = dir.path();
    options.program = program;
    if (!command.empty()) options.command = command;
    options.keys = keys;
    options.mailbox = "PHONE";
    options.max_programs = command.empty() ? 1 : 8;
    Watchdog watchdog(std::chrono::seconds(60));
    options.stop = watchdog.flag();
    tools::PlayResult result;
    EXPECT_NO_THROW(result = tools::Play(options)) << what;
    EXPECT_FALSE(result.stopped) << "a hang: " << what;
    EXPECT_EQ(result.run.error, 0) << what << "\n" << result.screen_text;
    return result;
  }
  tools::PlayResult Generate(const std::string& keys, const std::string& what) {
    return Bounded(kind_.generator, keys, "", what);
  }
  // The generated program `name` run by the interpreter.
  tools::PlayResult RunProgram(const std::string& name, const std::string& keys, const std::string& what) {
    return Bounded("JEXM", keys, "QBASIC /RUN " + name + ".Q&Z", what);
  }

  // The sources, batch files and rejected sources of earlier rounds.
  void RemoveOutputs() const {
    std::vector<std::filesystem::path> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string ext = basic::UCase(entry.path().extension().string());
      if (ext == ".Q&Z" || ext == ".BAT" || ext == ".ERR") made.push_back(entry.path());
    }
    for (const auto& path : made) std::filesystem::remove(path);
  }

  std::string DefinitionFile() const { return "PHONE" + kind_.extension; }

  // Each damaged copy of `good` (and each of `odd`) in the definition file: the generator
  // ends cleanly and leaves the file as it was; a program it made runs and leaves.
  void DamagedDefinitions(const std::string& good, const std::vector<DamagedFile>& odd) {
    std::vector<DamagedFile> files = jex_test::DamagedCopies(good, definitions::kDefinitionRecordLength);
    files.insert(files.end(), odd.begin(), odd.end());
    for (const DamagedFile& d : files) {
      RemoveOutputs();
      WriteFiles();
      dir.Write(DefinitionFile(), d.bytes);
      for (const char* keys : {"{Enter}{Enter}{Enter}", "1{Enter}{Enter}{Enter}", "a{Enter}{Enter}{Enter}{Enter}"}) {
        Generate(keys, d.name + " keys " + keys);
        EXPECT_EQ(Read(DefinitionFile()), d.bytes) << d.name;
      }
      for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string file = entry.path().filename().string();
        if (file.size() > 4 && file.substr(file.size() - 4) == ".Q&Z")
          RunProgram(file.substr(0, file.size() - 4), "{Enter}{Enter}" + kind_.leave_keys, d.name + " " + file);
      }
    }
  }

  // A damaged skeleton in the settings' program directory: the generator refuses it, and
  // the program's files made before stay as they were.
  void DamagedSkeleton(const std::string& program) {
    std::ifstream in(jex_test::BuildProgramDir() / kind_.skeleton, std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(real.size(), 1000u);
    // A NUL in a comment line would still pass the new source's check.
    std::string nul = real;
    nul.insert(nul.find("\n'") + 2, 1, '\0');
    const std::vector<DamagedFile> skeletons = {
        {"empty", ""},
        {"short", real.substr(0, real.size() / 3)},
        {"a Ctrl-Z in the middle", real.substr(0, real.size() / 2) + "\x1a" + real.substr(real.size() / 2)},
        {"a NUL", nul},
        {"noise", jex_test::NoiseBytes(3, 5000)}};
    for (const DamagedFile& d : skeletons) {
      WriteFiles();
      settings.program_dir = "C:\\JEX\\";  // drive C: is the working directory
      const SettingsBytes s = settings.ToBytes();
      dir.Write("JEXS.DAT", std::string(s.begin(), s.end()));
      dir.Write("jex/" + kind_.skeleton, d.bytes);
      dir.Write(program + ".Q&Z", "old source\r\n");
      dir.Write(program + ".BAT", "old batch\r\n");
      const tools::PlayResult result = Generate("1{Enter}{Enter}{Enter}", "skeleton " + d.name);
      EXPECT_NE(result.screen_text.find("SKL Error"), std::string::npos) << d.name << "\n" << result.screen_text;
      EXPECT_TRUE(Read(program + ".Q&Z") == "old source\r\n") << d.name;  // not the whole source on a failure
      EXPECT_EQ(Read(program + ".BAT"), "old batch\r\n") << d.name;
      EXPECT_FALSE(Exists(program + ".ERR")) << d.name;
    }
    // A DOS text file may end in Ctrl-Z: that skeleton is whole.
    dir.Write("jex/" + kind_.skeleton, real + "\x1a");
    Generate("1{Enter}{Enter}{Enter}", "skeleton ending in Ctrl-Z");
    EXPECT_NE(Read(program + ".Q&Z"), "old source\r\n");
  }

  // Damaged settings and forms: the generator shows its box or trap and ends.
  void DamagedSettingsAndForms(const std::string& program) {
    WriteFiles();
    const std::string form = Read("PHONE.USE");
    const SettingsBytes good = settings.ToBytes();
    for (const DamagedFile& d : jex_test::DamagedCopies(std::string(good.begin(), good.end()), good.size())) {
      WriteFiles();
      dir.Write("JEXS.DAT", d.bytes);
      Generate("1{Enter}{Enter}{Enter}", "settings " + d.name);
      EXPECT_EQ(Read("JEXS.DAT"), d.bytes) << d.name;
    }
    for (const DamagedFile& d : jex_test::DamagedCopies(form, kFormRecordLength)) {
      WriteFiles();
      dir.Write("PHONE.USE", d.bytes);
      dir.Write(program + ".Q&Z", "old source\r\n");
      Generate("1{Enter}{Enter}{Enter}", "form " + d.name);
      EXPECT_EQ(Read("PHONE.USE"), d.bytes) << d.name;
    }
  }

  // Forms whose fields hold odd lengths, decimals, types and titles: the generator makes
  // a program or refuses, and a program made runs.
  void OddForms(const std::string& program) {
    struct Odd {
      std::string name;
      size_t field;  // from 0
      std::string type, length, decimals, title;
    };
    const std::vector<Odd> odds = {
        {"negative length", 1, "L", "-9", "  ", "Name"},      {"zero length", 1, "L", "0 ", "  ", "Name"},
        {"huge length", 1, "L", "99", "  ", "Name"},          {"length of letters", 7, "N", "ZZ", "ZZ", "Amount"},
        {"negative decimals", 7, "N", "7 ", "-9", "Amount"},  {"more decimals than length", 7, "N", "2 ", "9 ", "Amount"},
        {"unknown type", 7, "X", "7 ", "2 ", "Amount"},       {"title of carets", 1, "L", "25", "  ", std::string(25, '^')},
        {"title of quotes", 5, "L", "1 ", "  ", std::string(25, '"')}};
    const std::vector<FieldDefinitionRecord> good = fields;
    for (const Odd& o : odds) {
      RemoveOutputs();
      fields = good;
      FieldDefinitionRecord& f = fields[o.field];
      f.type = o.type;
      f.length = o.length;
      f.decimals = o.decimals;
      f.report_title = o.title;
      WriteFiles();
      Generate("1{Enter}{Enter}{Enter}", o.name);
      if (Exists(program + ".Q&Z")) {
        RunProgram(program, "{Enter}{Enter}" + kind_.leave_keys, o.name + ", run");
        RunProgram(program, "S2{Enter}={Enter}x{Enter}{Enter}{Enter}{Enter}" + kind_.leave_keys, o.name + ", selected");
      }
    }
    fields = good;
  }

  // Seeded random keys at the question, the boxes and (Right arrow) the program run.
  void RandomGeneratorKeys(uint32_t seed, int rounds) {
    WriteFiles();
    const std::string definitions = Read(DefinitionFile());
    jex_test::RandomKeys random(seed, kGeneratorKeys);
    // Most rounds begin with an answer, so that the keys reach the boxes and the program run.
    const char* const answers[] = {"1{Enter}", "a{Enter}", "3{Enter}", ""};
    for (int round = 0; round < rounds; ++round) {
      const std::string keys = answers[round % 4] + random.Script(25);
      Generate(keys, "seed " + std::to_string(seed) + " keys " + keys);
      EXPECT_EQ(Read(DefinitionFile()), definitions) << keys;
    }
  }

  // The generated program under seeded random keys, then with a cut-short last record.
  void RandomProgramKeys(const std::string& answer, const std::string& program, uint32_t seed, int rounds) {
    RemoveOutputs();
    WriteFiles();
    Generate(answer + "{Enter}{Enter}{Enter}", "making " + program);
    ASSERT_TRUE(Exists(program + ".Q&Z"));
    const std::string data = Read("PHONE.DAT");
    jex_test::RandomKeys random(seed, kProgramKeys);
    for (int round = 0; round < rounds; ++round) {
      // Half the rounds open the selection dialog first.
      const std::string keys = (round % 2 ? "S" : "") + random.Script(80) + kind_.leave_keys;
      RunProgram(program, keys, "seed " + std::to_string(seed) + " keys " + keys);
      EXPECT_EQ(Read("PHONE.DAT"), data) << keys;
    }
    dir.Write("PHONE.DAT", data + data.substr(0, 40));
    RunProgram(program, "{Enter}{Enter}" + kind_.leave_keys, "a partial last record");
    RunProgram(program, "S2{Enter}={Enter}Smith{Enter}{Enter}{Enter}{Enter}" + kind_.leave_keys,
               "a partial last record, selected");
  }

 private:
  ListingCase kind_;
};

}  // namespace jex::gen::listing_test
