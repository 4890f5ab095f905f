// Runs the main menu headlessly in a fresh working directory and keeps what it left:
// the event log, the screen, and the bytes of "JEXS.DAT".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records/setup_record.h"
#include "dos/screen.h"
#include "testing/standard.h"
#include "testing/screen_text.h"
#include "testing/temp_dir.h"

namespace jex::menu::testing {

inline constexpr const char* kProgramDir = "/opt/jexforge";

struct MenuRun {
  std::vector<std::string> events;
  dos::Screen screen;
  std::optional<std::string> settings;   // the bytes of JEXS.DAT, when it exists
};

class MenuDir {
 public:
  // Writes JEXS.DAT with these bytes.
  void WriteSettings(const std::string& bytes);
  // JEXS.DAT with the default settings record, and record 2 holding `option` when given.
  void WriteDefaults(std::optional<float> option = std::nullopt);

  // Runs the menu with the key script; every program it hands over to ends at once.
  MenuRun Run(const std::string& keys, const std::string& mailbox = "",
              std::string_view clock = jex_test::kStandardClock);

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  jex_test::TempDir dir_;
};

// The bytes of one record.
std::string RecordText(const SettingsBytes& bytes);
using jex_test::RowText;
// The highlighted option (the item in colour 0 on 3), or 0 when none is.
int HighlightedOption(const dos::Screen& s);

}  // namespace jex::menu::testing
