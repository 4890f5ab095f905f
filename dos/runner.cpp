// The program runner: runs a program function, turns the ways it can leave (return, END,
// hand-over, an untrapped error, the end of a key script) into a result and events, and
// follows hand-overs in this process.
#include "dos/runner.h"

#include <new>

#include "dos/error_messages.h"

namespace dos {

void ReportUntrappedError(Machine& m, int code) {
  // The run time ends the current line, leaves a blank one and prints the message.
  Screen& s = m.screen;
  if (s.col() != 1 || s.wrap_pending()) s.newline();
  s.newline();
  s.print(ErrorMessage(code));
  s.newline();
}

namespace {

RunResult Untrapped(Machine& m, int code) {
  ReportUntrappedError(m, code);
  m.record("error " + std::to_string(code) + " " + ErrorMessage(code));
  RunResult r;
  r.status = 1;
  r.error = code;
  return r;
}

}  // namespace

RunResult RunOne(Machine& m, const ProgramFn& program) {
  RunResult r;
  r.programs = 1;
  const size_t locks_before = m.locks.held();
  try {
    try {
      program(m);
      m.record("end");
    } catch (const std::bad_alloc&) {
      throw Error(kOutOfMemory);
    }
  } catch (const HandOver& h) {
    m.record("start " + h.path);
    r.hand_over = h;
  } catch (const ProgramEnd& e) {
    m.record("end");
    r.status = e.status;
  } catch (const KeysExhausted& k) {
    if (!k.recorded) m.record("keys-exhausted");
    r.keys_exhausted = true;
  } catch (const Error& e) {
    r = Untrapped(m, e.code);
    r.programs = 1;
  }
  m.files.close_all();
  m.locks.release_from(locks_before);
  m.printer.end_job();
  return r;
}

RunResult RunChain(Machine& m, ProgramFn first, const ProgramResolver& resolve, int max_programs) {
  RunResult total;
  ProgramFn program = std::move(first);
  for (;;) {
    RunResult r = RunOne(m, program);
    r.programs += total.programs;
    total = r;
    if (!r.hand_over) return total;
    if (total.programs >= max_programs) {
      total.stopped_at_limit = true;
      return total;
    }
    ProgramFn next;
    if (m.resolver) next = m.resolver(m, r.hand_over->path);
    if (!next && resolve) next = resolve(m, r.hand_over->path);
    if (!next) {
      // The program file is not there: the handing program fails as RUN would.
      RunResult failed = Untrapped(m, 53);
      failed.programs = total.programs;
      failed.hand_over = total.hand_over;
      return failed;
    }
    m.command_line = r.hand_over->command_line;
    m.screen.start_program();
    program = std::move(next);
  }
}

}  // namespace dos
