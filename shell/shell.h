// The command interpreter that stands in for the DOS one: one command line, a batch file,
// or the interactive prompt, on a machine's screen, keyboard and files.
#pragma once

#include <filesystem>
#include <string>

#include "dos/machine.h"
#include "shell/options.h"

namespace jex::shell {

// Runs one command line: an internal command, a batch file or a program. What it prints
// goes to machine.screen or to the redirection target. Returns the exit status of the last
// program it ran (1 for a command that could not be found). An empty command runs
// RunInteractive.
int RunCommand(dos::Machine& machine, const std::string& command);
int RunCommand(dos::Machine& machine, const std::string& command, const Options& options);

// The "C:\PATH>" prompt: reads lines from machine.keyboard, with echo and Backspace, and runs
// them until EXIT.
int RunInteractive(dos::Machine& machine);
int RunInteractive(dos::Machine& machine, const Options& options);

// Runs a batch file (host path) in this interpreter.
int RunBatchFile(dos::Machine& machine, const std::filesystem::path& file);
int RunBatchFile(dos::Machine& machine, const std::filesystem::path& file, const Options& options);

}  // namespace jex::shell
