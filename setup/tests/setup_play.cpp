// Playing system setup in a suite directory for the tests, and reading its screen.
#include "setup/tests/setup_play.h"

#include "setup/setup_fields.h"

namespace jex::setup::testing {

// Runs JEXS alone on a key script and reads results from fixed places on the screen. With
// max_programs at 1 the play ends with JEXS, so tests look for the menu in the start events.
tools::PlayResult SetupDir::Play(std::string_view keys) const {
  tools::PlayOptions options;
  options.program = "JEXS";
  options.keys = std::string(keys);
  options.max_programs = 1;
  return jex_test::Play(*this, options);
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
  // The end column is included: a value 25 wide ends at kValueColumn + 24.
  return RowText(s, 6 + n, kValueColumn, kValueColumn + SetupFieldAt(n).width - 1);
}

}  // namespace jex::setup::testing
