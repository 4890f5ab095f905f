// The BIOS data area's bytes, read from the clock, the keyboard and the screen as the BIOS
// keeps them on the PC.
#include "dos/bios_area.h"

#include <cmath>
#include <cstring>

#include "dos/screen.h"
#include "dos/services.h"

namespace dos {

namespace {

// The scan code the BIOS stores with a typed character (US layout); 0 when unknown.
uint8_t ScanOf(uint8_t ch) {
  static const char* const kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  static const int kFirst[] = {2, 16, 30, 43};
  static const char* const kShifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
  switch (ch) {
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case 13: return 28;
    case ' ': return 57;
    default: break;
  }
  for (int r = 0; r < 4; ++r) {
    if (const char* p = std::strchr(kRows[r], ch); p && ch) return static_cast<uint8_t>(kFirst[r] + (p - kRows[r]));
    if (const char* p = std::strchr(kShifted[r], ch); p && ch)
      return static_cast<uint8_t>(kFirst[r] + (p - kShifted[r]));
  }
  return 0;
}

}  // namespace

bool BiosArea::contains(uint32_t segment, uint32_t offset) {
  const uint32_t linear = segment * 16 + offset;
  return linear >= 0x400 && linear < 0x500;
}

uint32_t BiosArea::ticks() const {
  const double seconds = clock_.timer();
  const auto t = static_cast<uint32_t>(std::floor(seconds * kTicksPerDay / 86400.0));
  return t >= kTicksPerDay ? kTicksPerDay - 1 : t;
}

std::vector<std::string> BiosArea::buffered() {
  std::vector<std::string> keys = keyboard_.waiting();
  constexpr size_t kSlots = (kBufferEnd - kBufferStart) / 2 - 1;  // one slot stays free
  if (keys.size() > kSlots) keys.resize(kSlots);
  return keys;
}

uint8_t BiosArea::peek(int offset) {
  offset &= 0xFF;
  auto low = [](uint32_t v, int byte) { return static_cast<uint8_t>(v >> (8 * byte)); };
  int page_size = 2048;  // the page's bytes, rounded up as the BIOS lays pages out
  while (page_size < screen_.cols() * screen_.rows() * 2) page_size *= 2;
  if (offset >= kMailbox) return mailbox_.read()[static_cast<size_t>(offset - kMailbox)];
  if (offset >= 0x6C && offset <= 0x6F) return low(ticks(), offset - 0x6C);
  if (offset == kBufferHead) return kBufferStart;
  if (offset == kBufferTail) return static_cast<uint8_t>(kBufferStart + 2 * buffered().size());
  if (offset == kBufferHead + 1 || offset == kBufferTail + 1) return 0;
  if (offset >= kBufferStart && offset < kBufferEnd) {
    const std::vector<std::string> keys = buffered();
    const size_t slot = static_cast<size_t>(offset - kBufferStart) / 2;
    if (slot >= keys.size()) return 0;
    const std::string& k = keys[slot];
    const auto ch = static_cast<uint8_t>(k[0]);
    const bool extended = ch == 0 && k.size() > 1;
    if ((offset - kBufferStart) % 2 == 0) return extended ? 0 : ch;
    return extended ? static_cast<uint8_t>(k[1]) : ScanOf(ch);
  }
  switch (offset) {
    case 0x49: return screen_.cols() == 40 ? 1 : 3;  // video mode: colour text
    case 0x4A: return static_cast<uint8_t>(screen_.cols());
    case 0x4B: return 0;
    case 0x4C: return low(static_cast<uint32_t>(page_size), 0);
    case 0x4D: return low(static_cast<uint32_t>(page_size), 1);
    case 0x4E: return low(static_cast<uint32_t>(page_size * screen_.visual_page()), 0);
    case 0x4F: return low(static_cast<uint32_t>(page_size * screen_.visual_page()), 1);
    case 0x60: return static_cast<uint8_t>(screen_.cursor_stop());
    case 0x61: return static_cast<uint8_t>(screen_.cursor_start());
    case 0x62: return static_cast<uint8_t>(screen_.visual_page());
    case 0x84: return static_cast<uint8_t>(screen_.rows() - 1);
    case 0x85: return 16;  // character height in scan lines
    default: break;
  }
  if (offset >= 0x50 && offset < 0x60) {
    const int page = (offset - 0x50) / 2;
    if (page >= screen_.pages()) return 0;
    const auto [row, col] = screen_.cursor_of(page);
    return static_cast<uint8_t>((offset % 2 == 0 ? col : row) - 1);
  }
  return ram_[static_cast<size_t>(offset)];
}

void BiosArea::poke(int offset, uint8_t value) {
  offset &= 0xFF;
  if (offset >= kMailbox) {
    auto bytes = mailbox_.read();
    bytes[static_cast<size_t>(offset - kMailbox)] = value;
    mailbox_.write(bytes);
    return;
  }
  const bool head = offset == kBufferHead, tail = offset == kBufferTail;
  if (head || tail) {
    // Head moved onto the tail, or the tail back onto the head: the buffer is emptied.
    const int other = head ? peek(kBufferTail) : kBufferStart;
    if (value == other) keyboard_.discard_waiting();
    return;
  }
  const bool view = (offset >= 0x6C && offset <= 0x6F) || (offset >= 0x49 && offset <= 0x62) || offset == 0x84 ||
                    offset == 0x85 || (offset > kBufferTail && offset < kBufferEnd);
  if (!view) ram_[static_cast<size_t>(offset)] = value;
}

}  // namespace dos
