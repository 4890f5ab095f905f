// The machine's services that differ between the terminal and the headless back-end:
// keyboard, clock, speaker, mailbox, printer and program start.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// INKEY$-style keys: "" when none is waiting, one byte, or byte 0 and the scan code.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Non-blocking poll. A poll that finds nothing may wait a few milliseconds (terminal)
  // or advance the virtual clock by one tick (headless). Headless: throws KeysExhausted
  // when the script has run out.
  virtual std::string inkey() = 0;
  // True when no key will ever come (headless script over); the terminal never is.
  virtual bool exhausted() const { return false; }
  // Blocks until a key comes, by polling inkey().
  std::string wait_key();
  // The keys typed and not yet read, oldest first (the BIOS type-ahead buffer); reading
  // them does not take them. discard_waiting() throws them away.
  virtual std::vector<std::string> waiting() { return {}; }
  virtual void discard_waiting() {}
};

// The INKEY$ string of an extended key: byte 0, then the scan code.
std::string ExtendedKey(int scan);

struct DateTime {
  int year = 1995, month = 7, day = 3;
  int hour = 14, minute = 5, second = 9;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // Seconds since midnight, as QuickBASIC's TIMER gives them.
  double timer() const;
  // Waits (SLEEP, delays); the headless clock just moves on.
  virtual void wait(double seconds) = 0;
  // A program ran this many more statements: the headless clock moves on with the work
  // (so busy loops that time themselves see time pass); a real clock needs no telling.
  virtual void worked(uint64_t statements) { (void)statements; }
  // "mm-dd-yyyy" and "hh:mm:ss", as DATE$ and TIME$ give them.
  std::string date_text() const;
  std::string time_text() const;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // SOUND freq, ticks (1 tick = 1/18.2 s). Duration 0 sounds nothing but is still an event.
  virtual void tone(double frequency, double ticks) = 0;
  virtual void beep() = 0;
};

// The 16-byte inter-application area (eight little-endian words).
class Mailbox {
 public:
  virtual ~Mailbox() = default;
  virtual std::array<uint8_t, 16> read() const = 0;
  virtual void write(const std::array<uint8_t, 16>& bytes) = 0;
};

// LPT1. write() raises Error(kDeviceFault) when the printer cannot take the bytes. end_job() marks
// the end of a program's printing (it ended or handed over): a print command started for
// the program gets the end of its input there.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void write(std::string_view bytes) = 0;
  virtual void end_job() {}
};

class Machine;

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Replaces the running program: closes all files and throws HandOver. The runner resolves
  // `path` (program directory + "JEX" + one character, or any program file).
  [[noreturn]] void hand_over(Machine& m, const std::string& path, const std::string& command_line = "");
  // Runs a command through the command interpreter and waits; returns its exit status.
  // An empty command starts the interpreter interactively.
  virtual int shell(Machine& m, const std::string& command) = 0;
};

}  // namespace dos
