// Run-time errors and the exceptions that leave a program: a failed DOS operation is a
// dos::Error carrying its QuickBASIC error number; hand-over, end and a script that ran
// out of keys are exceptions only the program runner catches.
#pragma once

#include <exception>
#include <string>

#include "dos/error_codes.h"

namespace dos {

// A run-time error with its QuickBASIC error number (kFileNotFound, kDeviceFault, ...).
struct Error : std::exception {
  explicit Error(int code_) : code(code_) {}
  int code;
  const char* what() const noexcept override { return "DOS run-time error"; }
};

// The running program replaces itself with the program file `path` (as the program formed it).
struct HandOver {
  std::string path;
  std::string command_line;  // what the started program sees as its command line
};

// The running program ends (END, SYSTEM, Quit); status is the process exit status.
struct ProgramEnd {
  int status = 0;
};

// A headless run was told to stop from outside (the player's signal or time limit): it
// leaves from the next key poll or clock step, for the player to show where it was.
struct RunStopped {};

// The headless key script ran out while a program waited for a key: the run stops cleanly.
struct KeysExhausted {
  bool recorded = false;  // an inner runner already logged "keys-exhausted"
};

}  // namespace dos
