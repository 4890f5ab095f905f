// The terminal back-end on ncursesw: presents the screen model, reads keys as INKEY$
// strings, and hands over by execv.
#pragma once

#include <memory>

#include "dos/machine.h"
#include "dos/runner.h"

namespace dos {

// Builds the terminal machine for a started program: the program directory is that of the
// running executable, the command line argv[1..] joined by blanks. Exits with status 1 and
// a clear message when there is no terminal or it is smaller than 80 x 25.
std::unique_ptr<Machine> MakeTerminalMachine(int argc, char** argv);

// main() of every suite program: runs it on the terminal machine. A hand-over closes all
// files, changes the process's directory to the machine's, and execs the resolved program
// file (also tried with ".EXE"), with the command line as its one argument; the next
// program takes the screen over without clearing it. A path that is no executable file
// goes to the machine's resolver (in-process programs), else it is Error(kFileNotFound). An untrapped
// error is printed on the screen and, after the full screen ends, on stderr; status 1.
// When the last program ends, its screen's text stays in the terminal as `keep` says.
// Returns the process exit status.
enum class KeepScreen { kOnError, kAlways };
int RunTerminal(int argc, char** argv, const ProgramFn& program, KeepScreen keep = KeepScreen::kOnError);

}  // namespace dos
