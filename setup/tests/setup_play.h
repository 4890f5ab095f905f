// Plays system setup through the headless player in a suite directory (testing/) and
// reads its screen: the help box, the command line and the fields' value areas.
#pragma once

#include <string>
#include <string_view>

#include "common/records/setup_record.h"
#include "dos/screen.h"
#include "testing/events.h"
#include "testing/record_text.h"
#include "testing/screen_text.h"
#include "testing/suite_play.h"
#include "tools/player.h"

namespace jex::setup::testing {

// The program directory the plays name (it need not exist: the hand-over ends the play).
inline constexpr const char* kProgramDir = "/opt/jexforge";
// The main menu as the program starts it when the settings name no program directory.
inline constexpr const char* kDefaultMenu = "start /opt/jexforge/JEXM";

class SetupDir : public jex_test::SuiteDir {
 public:
  SetupDir() { name_program_dir(kProgramDir); }

  // Plays JEXS with the key script; the chain stops at the hand-over to the main menu.
  tools::PlayResult Play(std::string_view keys) const;
};

using jex_test::LastStart;
using jex_test::RecordText;
using jex_test::RowText;
using jex_test::Tones;

// The main menu's record 2 holding `option`, as text.
inline std::string MenuRecord(float option) { return RecordText(LastMenuOption{option}); }
// `text` n times over.
std::string Repeat(const std::string& text, int n);
// The title of the help box on the screen ("JEX Help - 07").
std::string HelpTitle(const dos::Screen& s);
// The command line stands on row 24 with its help box.
bool AtCommandLine(const dos::Screen& s);
// Field n's value area on the screen (row 6 + n from column 26, as wide as the field).
std::string ShownValue(const dos::Screen& s, int n);

}  // namespace jex::setup::testing
