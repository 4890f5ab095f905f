// Recognises device names the way DOS and the QuickBASIC run time do.
#include "dos/device_names.h"

#include <string>

#include "dos/ascii_case.h"

namespace dos {

DeviceKind DeviceOf(std::string_view name) {
  std::string up;
  for (char c : name) up += static_cast<char>(UpperLetter(c));
  while (!up.empty() && up.back() == ' ') up.pop_back();
  // The run time's devices: the name, a colon, and (for COMn:) the port's options.
  const size_t colon = up.find(':');
  if (colon != std::string::npos && colon > 1) {
    const std::string dev = up.substr(0, colon);
    const bool bare = colon + 1 == up.size();
    if (dev == "COM1" || dev == "COM2") return DeviceKind::Serial;
    if (bare && dev == "SCRN") return DeviceKind::Screen;
    if (bare && dev == "CONS") return DeviceKind::Console;
    if (bare && dev == "KYBD") return DeviceKind::Keyboard;
    if (bare && (dev == "LPT1" || dev == "LPT2" || dev == "LPT3")) return DeviceKind::Printer;
    if (bare) up.pop_back();  // DOS takes "NUL:", "PRN:", "COM3:" as NUL, PRN, COM3
  }
  // DOS's: the last part of a path, without its extension, names the device.
  const size_t cut = up.find_last_of("\\/:");
  std::string base = cut == std::string::npos ? up : up.substr(cut + 1);
  base = base.substr(0, base.find('.'));
  if (base == "NUL") return DeviceKind::Nul;
  if (base == "CON") return DeviceKind::Console;
  if (base == "PRN" || base == "LPT1" || base == "LPT2" || base == "LPT3") return DeviceKind::Printer;
  if (base == "AUX" || base == "COM1" || base == "COM2" || base == "COM3" || base == "COM4") return DeviceKind::Serial;
  return DeviceKind::None;
}

}  // namespace dos
