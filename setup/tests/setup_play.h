// Plays system setup through the headless player in a fresh working directory and reads
// back what it left: the screen, the events, "JEXS.DAT" and "printer.dat".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records/setup_record.h"
#include "dos/screen.h"
#include "testing/screen_text.h"
#include "testing/temp_dir.h"
#include "tools/player.h"

namespace jex::setup::testing {

inline constexpr const char* kProgramDir = "/opt/jexforge";
// The main menu as the program starts it when the settings name no program directory.
inline constexpr const char* kDefaultMenu = "start /opt/jexforge/JEXM";

class SetupDir {
 public:
  // Writes a file of the working directory.
  void Write(const std::string& name, const std::string& bytes) const;
  // A file's bytes; no value when it does not exist.
  std::optional<std::string> Read(const std::string& name) const;
  // "JEXS.DAT" holding these records.
  void WriteSettings(const std::vector<SetupRecord>& records) const;

  // Plays JEXS with the key script; the chain stops at the hand-over to the main menu.
  tools::PlayResult Play(const std::string& keys) const;

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  jex_test::TempDir dir_;
};

// A record's bytes as text.
std::string Bytes(const SetupRecord& record);
// The main menu's record 2 holding `option`, as text.
std::string MenuRecord(float option);
// `text` n times over.
std::string Repeat(const std::string& text, int n);
using jex_test::RowText;
// The title of the help box on the screen ("JEX Help - 07").
std::string HelpTitle(const dos::Screen& s);
// The command line stands on row 24 with its help box.
bool AtCommandLine(const dos::Screen& s);
// Field n's value area on the screen (row 6 + n from column 26, as wide as the field).
std::string ShownValue(const dos::Screen& s, int n);
// The last "start ..." event, or "" when the program handed over to nothing.
std::string HandOver(const tools::PlayResult& play);
// The tone events ("tone 37 0").
std::vector<std::string> Tones(const tools::PlayResult& play);
// True when some event is exactly `event`.
bool HasEvent(const tools::PlayResult& play, const std::string& event);

}  // namespace jex::setup::testing
