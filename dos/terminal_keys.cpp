// Curses key codes to INKEY$ strings and DOS colours to curses colours.
#include "dos/terminal_keys.h"

#include <curses.h>

#include "dos/cp437.h"
#include "dos/extended_keys.h"
#include "dos/services.h"

namespace dos {

std::string InkeyFromCurses(bool function_key, unsigned code) {
  if (function_key) {
    switch (code) {
      case KEY_UP: return ExtendedKey(kScanUp);
      case KEY_DOWN: return ExtendedKey(kScanDown);
      case KEY_LEFT: return ExtendedKey(kScanLeft);
      case KEY_RIGHT: return ExtendedKey(kScanRight);
      case KEY_HOME: return ExtendedKey(kScanHome);
      case KEY_END: return ExtendedKey(kScanEnd);
      case KEY_PPAGE: return ExtendedKey(kScanPgUp);
      case KEY_NPAGE: return ExtendedKey(kScanPgDn);
      case KEY_IC: return ExtendedKey(kScanIns);
      case KEY_DC: return ExtendedKey(kScanDel);
      case KEY_BTAB: return ExtendedKey(kScanShiftTab);
      // The keypad's corners, and the Find and Select keys that stand where Home and End are.
      case KEY_A1: case KEY_FIND: return ExtendedKey(kScanHome);
      case KEY_A3: return ExtendedKey(kScanPgUp);
      case KEY_C1: case KEY_SELECT: return ExtendedKey(kScanEnd);
      case KEY_C3: return ExtendedKey(kScanPgDn);
      case KEY_BACKSPACE: return "\b";
      case KEY_ENTER: return "\r";
      default: break;
    }
    for (int f = 1; f <= 10; ++f)
      if (code == static_cast<unsigned>(KEY_F(f))) return ExtendedKey(kScanF1 + f - 1);
    return "";
  }
  if (code == '\n' || code == '\r') return "\r";
  if (code == 127 || code == 8) return "\b";
  if (code < 128) return std::string(1, static_cast<char>(code));
  uint8_t byte = UnicodeToCp437(code);
  if (byte == '?') return "";  // no CP437 character for it
  return std::string(1, static_cast<char>(byte));
}

bool EscapeSequenceComplete(std::string_view s) {
  if (s.empty()) return false;
  if (s[0] == 'O') return s.size() >= 2;  // SS3 and one final byte
  if (s[0] != '[') return true;
  if (s.size() >= 2 && s[1] == '[') return s.size() >= 3;  // the Linux console's F1-F5
  const unsigned char last = static_cast<unsigned char>(s.back());
  return s.size() >= 2 && last >= 0x40 && last <= 0x7E;
}

std::string InkeyFromEscape(std::string_view s) {
  // VT100/xterm, rxvt, PuTTY and Linux console forms without modifiers.
  static const struct {
    std::string_view sequence;
    int scan;
  } kExtended[] = {
      {"[A", kScanUp}, {"[B", kScanDown}, {"[C", kScanRight}, {"[D", kScanLeft},
      {"[H", kScanHome}, {"[F", kScanEnd}, {"OA", kScanUp}, {"OB", kScanDown},
      {"OC", kScanRight}, {"OD", kScanLeft}, {"OH", kScanHome}, {"OF", kScanEnd},
      {"[1~", kScanHome}, {"[2~", kScanIns}, {"[3~", kScanDel}, {"[4~", kScanEnd},
      {"[5~", kScanPgUp}, {"[6~", kScanPgDn}, {"[7~", kScanHome}, {"[8~", kScanEnd},
      {"OP", kScanF1}, {"OQ", kScanF2}, {"OR", kScanF3}, {"OS", kScanF4},
      {"[11~", kScanF1}, {"[12~", kScanF2}, {"[13~", kScanF3}, {"[14~", kScanF4},
      {"[15~", kScanF5}, {"[17~", kScanF6}, {"[18~", kScanF7}, {"[19~", kScanF8},
      {"[20~", kScanF9}, {"[21~", kScanF10}, {"[[A", kScanF1}, {"[[B", kScanF2},
      {"[[C", kScanF3}, {"[[D", kScanF4}, {"[[E", kScanF5},
  };
  for (const auto& k : kExtended)
    if (s == k.sequence) return ExtendedKey(k.scan);
  // The numeric keypad in application mode types its characters.
  static constexpr std::string_view kKeypadFinals = "pqrstuvwxynMkmjo";
  static constexpr std::string_view kKeypadChars = "0123456789.\r+-*/";
  if (s.size() == 2 && s[0] == 'O') {
    const size_t at = kKeypadFinals.find(s[1]);
    if (at != std::string_view::npos) return std::string(1, kKeypadChars[at]);
  }
  return "";
}

int CursesColor(int dos_colour, int colors) {
  // DOS numbers blue 1 and red 4; curses numbers red 1 and blue 4.
  static const int kBase[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  int c = kBase[dos_colour & 7];
  if ((dos_colour & 8) && colors >= 16) c += 8;
  return c;
}

}  // namespace dos
