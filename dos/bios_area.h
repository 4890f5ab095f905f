// The BIOS data area (segment &H40, or &H400-&H4FF of segment 0) as programs PEEK and POKE
// it: a view of the machine's clock (the timer tick count), keyboard (shift and lock flags,
// the type-ahead buffer) and screen (video mode, columns, cursor positions), with the
// inter-application area at &HF0-&HFF. Other bytes are plain RAM.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dos {

class Clock;
class Keyboard;
class Mailbox;
class Screen;

class BiosArea {
 public:
  // Timer ticks in a day: the count goes back to 0 at midnight.
  static constexpr uint32_t kTicksPerDay = 0x1800B0;
  // Offsets of the area that programs look at.
  static constexpr int kShiftFlags = 0x17, kShiftKeys = 0x18;
  static constexpr int kBufferHead = 0x1A, kBufferTail = 0x1C, kBufferStart = 0x1E, kBufferEnd = 0x3E;
  static constexpr int kMailbox = 0xF0;

  BiosArea(Clock& clock, Keyboard& keyboard, Screen& screen, Mailbox& mailbox)
      : clock_(clock), keyboard_(keyboard), screen_(screen), mailbox_(mailbox) {
    ram_[kShiftFlags] = 0x20;  // Num Lock on, as the BIOS leaves it at start
  }

  // True when the byte at segment:offset is in the area (segment &H40, or &H400-&H4FF
  // as segment 0 and others reach it).
  static bool contains(uint32_t segment, uint32_t offset);
  // The byte at offset 0-255 of the area.
  uint8_t peek(int offset);
  // Stores a byte: the shift flags and other RAM keep it, the mailbox takes it, setting the
  // buffer's head to its tail (or the tail to its head) empties the keyboard buffer; the
  // clock's and the screen's bytes only show the machine and do not change it.
  void poke(int offset, uint8_t value);

 private:
  uint32_t ticks() const;
  // The keys waiting in the buffer, at most as many as it holds.
  std::vector<std::string> buffered();
  Clock& clock_;
  Keyboard& keyboard_;
  Screen& screen_;
  Mailbox& mailbox_;
  std::array<uint8_t, 256> ram_{};
};

}  // namespace dos
