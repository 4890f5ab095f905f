// Runs the main menu headlessly in a suite directory (testing/) and keeps what it left:
// the event log, the screen, and the bytes of "JEXS.DAT".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/screen.h"
#include "testing/record_text.h"
#include "testing/screen_text.h"
#include "testing/standard.h"
#include "testing/suite_dir.h"

namespace jex::menu::testing {

// The program directory the runs name (it need not exist: every hand-over ends the run).
inline constexpr const char* kProgramDir = "/opt/jexforge";

struct MenuRun {
  std::vector<std::string> events;
  dos::Screen screen;
  std::optional<std::string> settings;   // the bytes of JEXS.DAT, when it exists
};

class MenuDir : public jex_test::SuiteDir {
 public:
  MenuDir() { name_program_dir(kProgramDir); }

  // JEXS.DAT with the default settings record, and record 2 holding `option` when given.
  void WriteDefaults(std::optional<float> option = std::nullopt);

  // Runs the menu with the key script; the program it hands over to ends the run.
  MenuRun Run(std::string_view keys, std::string_view mailbox = "",
              std::string_view clock = jex_test::kStandardClock);
};

using jex_test::RecordText;
using jex_test::RowText;
// The highlighted option (the item in colour 0 on 3), or 0 when none is.
int HighlightedOption(const dos::Screen& s);

}  // namespace jex::menu::testing
