// The interpreter's entry points for the command interpreter, the player and jexqb: run a
// QuickBASIC source on a machine, given by DOS name or by host path.
#pragma once

#include <filesystem>
#include <string>

namespace dos {
class Machine;
}

namespace qbasic::run {

// Loads `dos_path` (a DOS name on the machine; ".BAS" is tried when it has no extension),
// checks it and runs it with `command_line` as its COMMAND$ text. Syntax and resolution
// errors are shown on the screen with their line numbers. Returns the exit status: 0 after
// END / SYSTEM / the end of the code, 1 after an untrapped run-time error (its message,
// "File not found in module PROG.BAS at line 12", is on the screen), a missing file or a
// program with errors. RUN of another source is followed here; a hand-over to any other
// program (dos::HandOver) and a headless key script that ran out (dos::KeysExhausted)
// leave by their exceptions.
int RunProgramFile(dos::Machine& m, const std::string& dos_path, const std::string& command_line);

// The same for a source given by host path (what a linked program names).
int RunProgramHost(dos::Machine& m, const std::filesystem::path& host_path, const std::string& command_line);

}  // namespace qbasic::run
