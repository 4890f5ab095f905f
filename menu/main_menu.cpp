// The main menu's option loop, settings, hand-over and Quit.
#include "menu/main_menu.h"

#include <cmath>
#include <vector>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/active_name.h"
#include "common/records/settings_file.h"
#include "common/records/setup_record.h"
#include "dos/extended_keys.h"
#include "menu/menu_help_box.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"

namespace jex::menu {
namespace {

constexpr int kSettingsFile = 1;
constexpr double kHintsSeconds = 10;
constexpr double kSecondsPerDay = 86400;

// The highlighted option from the stored number: not finite gives 1; otherwise clamped
// to 1..6 and rounded as CINT rounds.
int OptionFromStored(float stored) {
  if (!std::isfinite(stored)) return 1;
  const double clamped = std::fmin(std::fmax(stored, 1.0), 6.0);
  return static_cast<int>(basic::RoundHalfEven(clamped));
}

}  // namespace

void MainMenu::Run() {
  DrawMenuScreen(m_.screen, ReadActiveName(m_));
  ReadSettings();
  for (;;) {
    MenuHelpBox(m_.screen, kHelpTexts[option_ - 1]);
    DrawMenuItem(m_.screen, option_, true);
    const std::string key = WaitForKey();
    DrawMenuItem(m_.screen, option_, false);
    if (HandleKey(key)) return;
  }
}

void MainMenu::ReadSettings() {
  m_.files.open(kSettingsOpenName, dos::FileMode::Random, kSettingsFile, kSettingsRecordLength);
  SettingsBytes bytes{};
  m_.files.get(kSettingsFile, 1, bytes);
  const SetupRecord setup = SetupRecord::FromBytes(bytes);
  settings_record_ = setup.IsSettingsRecord();

  float stored = 0;
  if (m_.files.lof(kSettingsFile) > kSettingsRecordLength) {
    m_.files.get(kSettingsFile, 2, bytes);
    stored = LastMenuOption::FromBytes(bytes).option;
  }

  // A first start (no settings record, or no program directory in it) takes the
  // programs from the directory of the running executable.
  prefix_ = SuiteProgramDirectory(settings_record_ ? setup.ProgramDirectory() : "", m_.fs.program_dir()) + "JEX";
  option_ = OptionFromStored(stored);
}

std::string MainMenu::WaitForKey() {
  const double start = m_.clock.timer();
  bool replaced = false;
  m_.present();
  for (;;) {
    const std::string key = m_.keyboard.inkey();
    if (option_ == 5 && !replaced) {
      double waited = m_.clock.timer() - start;
      if (waited < 0) waited += kSecondsPerDay;  // the wait went past midnight
      if (waited > kHintsSeconds) {
        MenuHelpBox(m_.screen, kSetupHelpText);
        replaced = true;
        m_.present();
      }
    }
    if (!key.empty()) return key;
  }
}

bool MainMenu::HandleKey(const std::string& key) {
  if (key.size() == 2) {
    const uint8_t scan = static_cast<uint8_t>(key[1]);
    if (scan == dos::kScanUp || scan == dos::kScanPgUp) --option_;
    if (scan == dos::kScanDown || scan == dos::kScanPgDn) ++option_;
    if (option_ == 0) option_ = kOptions;
    if (option_ == kOptions + 1) option_ = 1;
    return false;
  }
  char c = basic::UCase(key)[0];
  if (c == '\r') c = static_cast<char>('0' + option_);
  for (int i = 0; i < kOptions; ++i) {
    const MenuItem& item = kMenuItems[i];
    if (c != '1' + i && c != item.letter) continue;
    if (item.program == 0) {
      Quit();
      return true;
    }
    StartProgram(item.program);
  }
  return false;
}

void MainMenu::StartProgram(char program) {
  m_.screen.locate(25, 1);
  m_.screen.color(15, 0);
  m_.screen.cls();
  WriteLastOption();
  m_.launcher.hand_over(m_, prefix_ + program);
}

void MainMenu::Quit() {
  m_.screen.color(15, 0);
  option_ = 1;
  m_.screen.cls();
  WriteLastOption();
  m_.files.close(kSettingsFile);
}

// Record 2 is written only over a settings record at record 1, so a menu started before
// system setup never leaves a file whose record 1 is not a settings record.
void MainMenu::WriteLastOption() {
  if (!settings_record_) return;
  const SettingsBytes bytes = LastMenuOption{static_cast<float>(option_)}.ToBytes();
  m_.files.put(kSettingsFile, 2, bytes);
}

}  // namespace jex::menu
