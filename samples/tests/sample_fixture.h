// The built phone-book samples in a directory of their own, and runs of a command there
// through the command interpreter on the headless machine: the event log, the printer
// file, the screen at the end, and every screen the program showed on the way (so a
// message that a later box covers is seen too). Larger data files are made from the
// sample's records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "dos/headless.h"
#include "samples/sample_tables.h"
#include "shell/shell.h"
#include "testing/screen_text.h"
#include "testing/temp_dir.h"
#include "tools/player.h"
#include "tools/program_table.h"

namespace jex::samples::testing {

// The headless machine that keeps a copy of each screen it is asked to show.
class WatchedMachine : public dos::HeadlessMachine {
 public:
  using dos::HeadlessMachine::HeadlessMachine;
  void present() override {
    if (frames.empty() || screen.version() != shown_) frames.push_back(screen);
    shown_ = screen.version();
  }
  std::vector<dos::Screen> frames;

 private:
  uint64_t shown_ = 0;
};

struct SampleRun {
  std::vector<std::string> events;
  dos::Screen screen;                // at the end
  std::vector<dos::Screen> frames;   // each screen shown on the way
  std::string printed;               // LPT1.PRN
  bool keys_exhausted = false;
};

// `n` characters of a screen row from `col` (1-based).
inline std::string Text(const dos::Screen& s, int row, int col, int n) {
  return jex_test::RowText(s, row, col, col + n - 1);
}
inline std::string Row(const dos::Screen& s, int row) { return jex_test::RowText(s, row); }

// Whether some screen shows `text` at (row, col).
inline bool Showed(const SampleRun& run, int row, int col, const std::string& text) {
  for (const dos::Screen& s : run.frames)
    if (Text(s, row, col, static_cast<int>(text.size())) == text) return true;
  return Text(run.screen, row, col, static_cast<int>(text.size())) == text;
}

inline bool Has(const std::vector<std::string>& events, const std::string& event) {
  for (const std::string& e : events)
    if (e == event) return true;
  return false;
}

class SampleTest : public ::testing::Test {
 protected:
  static constexpr const char* kClock = "2027-03-15 10:20:30";

  SampleTest() {
    std::filesystem::copy(BuiltSamples(), dir.path(), std::filesystem::copy_options::recursive);
    sample = ReadSample(std::filesystem::path(JEX_SOURCE_DIR) / "samples");
  }

  static std::filesystem::path BuiltSamples() { return std::filesystem::path(JEX_PROGRAM_DIR) / "samples"; }

  // Runs `command` through the command interpreter with the keys.
  SampleRun Run(const std::string& command, const std::string& keys, int printer_failures = 0) {
    dos::HeadlessConfig config;
    config.keys = keys;
    config.clock = kClock;
    config.cwd = dir.path();
    config.program_dir = tools::BuildProgramDir();
    config.drive_c = dir.path();
    config.printer_failures = printer_failures;
    config.shell = [](dos::Machine& m, const std::string& c) { return shell::RunCommand(m, c); };
    WatchedMachine machine(std::move(config));
    machine.resolver = tools::ResolveProgram;
    const dos::RunResult result = dos::RunChain(
        machine, [command](dos::Machine& m) { m.launcher.shell(m, command); }, tools::ResolveProgram, 20);
    SampleRun run;
    run.events = machine.events();
    run.screen = machine.screen;
    run.frames = std::move(machine.frames);
    run.printed = dir.Read("LPT1.PRN");
    run.keys_exhausted = result.keys_exhausted;
    std::filesystem::remove(dir.path() / "LPT1.PRN");
    return run;
  }

  // Replaces PHONE.DAT with `count` live records named "Person 001" ... (phone numbers
  // "555-0001" ...), written in reverse order so the sort has work to do.
  void WriteNumberedPeople(int count) {
    std::string data;
    for (int i = count; i >= 1; --i) data += DataRecordBytes(sample.fields, NumberedPerson(i));
    dir.Write("PHONE.DAT", data);
  }
  std::vector<std::string> NumberedPerson(int i) const {
    const std::string n = basic::RightJustify(std::to_string(i), 3);
    std::string digits = n;
    for (char& c : digits)
      if (c == ' ') c = '0';
    return {"555-0" + digits, "Person " + digits, "", "", "01/01/70", i % 2 ? "F" : "M", "", ""};
  }

  // The live records' cells in the order the programs list them: by name, upper-cased (the
  // sort is not stable, but the sample's two names that differ only in case come out in
  // their order in the data file).
  std::vector<std::vector<std::string>> SortedLivePeople() const {
    std::vector<std::vector<std::string>> live;
    for (const auto& r : sample.records)
      if (r.back() != "D") live.push_back(r);
    std::stable_sort(live.begin(), live.end(),
                     [](const auto& a, const auto& b) { return basic::UCase(a[1]) < basic::UCase(b[1]); });
    return live;
  }

  jex_test::TempDir dir;
  SampleDataBase sample;
};

}  // namespace jex::samples::testing
