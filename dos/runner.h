// Runs programs as functions of the machine and follows their hand-overs. A program is
// `void Run<Name>(dos::Machine&)`; it leaves by returning, by ProgramEnd, by HandOver, or
// by an untrapped dos::Error, which the runner reports as the run time does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dos/machine.h"

namespace dos {

// Finds the in-process program a hand-over path names (for example program directory +
// "JEX2"), or an empty function when there is none.
using ProgramResolver = std::function<ProgramFn(Machine&, const std::string& path)>;

struct RunResult {
  int status = 0;            // 0 normal end, 1 untrapped error, or the program's own status
  int programs = 0;          // how many programs ran
  bool keys_exhausted = false;
  int error = 0;             // the untrapped error number, if any
  // The last hand-over ("start PATH"): the one RunOne's caller has to follow, or the one
  // RunChain could not follow (unknown program, or max_programs reached).
  std::optional<HandOver> hand_over;
  bool stopped_at_limit = false;  // RunChain stopped at max_programs
};

// Runs `first`, then whatever it hands over to, in this process, at most max_programs
// programs. A hand-over is resolved through the machine's `resolver`, then `resolve`. A
// hand-over to a path neither knows raises Error(kFileNotFound) in the handing program's place and
// ends the chain with status 1. Every event goes to Machine::record; files are closed
// and file locks released after each program, and the screen is handed on as Screen::start_program() says.
RunResult RunChain(Machine& m, ProgramFn first, const ProgramResolver& resolve, int max_programs = 100);

// Runs one program; an untrapped error is printed as the run time prints it. A hand-over
// is not followed: it comes back in `hand_over`. The program's files are closed and its
// print job ended after it.
RunResult RunOne(Machine& m, const ProgramFn& program);

// Writes the run time's message for an untrapped error to the screen: the current line
// ended, one blank line, the message ("File not found") and a line end.
void ReportUntrappedError(Machine& m, int code);

}  // namespace dos
