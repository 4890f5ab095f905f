// The device names a program may OPEN in place of a file: DOS's own (NUL, CON, PRN, AUX,
// LPT1-LPT3, COM1-COM4, with any extension or directory) and QuickBASIC's (SCRN:, CONS:,
// KYBD:, LPT1: to LPT3:, COM1: and COM2: with their option text).
#pragma once

#include <string_view>

namespace dos {

enum class DeviceKind {
  None,      // a file
  Nul,       // discards what is written, reads as the end of the file
  Screen,    // SCRN:: PRINT # shows on the screen
  Console,   // CONS:, CON: the screen for output, the keyboard (with echo) for input
  Keyboard,  // KYBD:: keys, without echo
  Printer,   // LPT1: to LPT3:, PRN
  Serial,    // COM1:, COM2:, AUX: a port with no modem attached
};

DeviceKind DeviceOf(std::string_view name);

}  // namespace dos
