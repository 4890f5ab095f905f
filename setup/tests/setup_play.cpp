// Running system setup in a temporary directory for the tests.
#include "setup/tests/setup_play.h"

#include <algorithm>

#include "setup/setup_fields.h"

namespace jex::setup::testing {

void SetupDir::Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }

std::optional<std::string> SetupDir::Read(const std::string& name) const { return dir_.ReadIfAny(name); }

void SetupDir::WriteSettings(const std::vector<SetupRecord>& records) const {
  std::string bytes;
  for (const SetupRecord& r : records) bytes += Bytes(r);
  Write("JEXS.DAT", bytes);
}

tools::PlayResult SetupDir::Play(const std::string& keys) const {
  tools::PlayOptions options;
  options.dir = path();
  options.program = "JEXS";
  options.keys = keys;
  options.max_programs = 1;
  options.program_dir = kProgramDir;
  return tools::Play(options);
}

std::string Bytes(const SetupRecord& record) {
  const SettingsBytes bytes = record.ToBytes();
  return {bytes.begin(), bytes.end()};
}

std::string MenuRecord(float option) {
  const SettingsBytes bytes = LastMenuOption{option}.ToBytes();
  return {bytes.begin(), bytes.end()};
}

std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

std::string HelpTitle(const dos::Screen& s) { return RowText(s, 18, 10, 22); }

bool AtCommandLine(const dos::Screen& s) {
  return RowText(s, 24, 21, 62) == " FIELD #, <A> for all or <Enter> to exit. " && HelpTitle(s) == "JEX Help - <>";
}

std::string ShownValue(const dos::Screen& s, int n) {
  return RowText(s, 6 + n, kValueColumn, kValueColumn + SetupFieldAt(n).width - 1);
}

std::string HandOver(const tools::PlayResult& play) {
  for (auto it = play.events.rbegin(); it != play.events.rend(); ++it)
    if (it->rfind("start ", 0) == 0) return *it;
  return "";
}

std::vector<std::string> Tones(const tools::PlayResult& play) {
  std::vector<std::string> tones;
  for (const std::string& e : play.events)
    if (e.rfind("tone ", 0) == 0) tones.push_back(e);
  return tones;
}

bool HasEvent(const tools::PlayResult& play, const std::string& event) {
  return std::find(play.events.begin(), play.events.end(), event) != play.events.end();
}

}  // namespace jex::setup::testing
