// The state of one running QuickBASIC program: its compiled procedures, the module's
// variables and the running frame, the error handler (ON ERROR, ERR, ERL, RESUME), the
// event traps, DATA, RND, the printer head, and the run loop that executes statements.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qbasic/front/ast.h"
#include "qbasic/run/events.h"
#include "qbasic/run/frame.h"
#include "qbasic/run/key_input.h"
#include "qbasic/run/node.h"
#include "qbasic/run/output_device.h"
#include "qbasic/run/random.h"

namespace dos {
class Machine;
}

namespace qbasic::run {

// A compiled procedure (procs[0] is the module-level code).
struct Proc {
  const front::Procedure* src = nullptr;
  FrameLayout layout;
  std::vector<InstrPtr> code;
  std::unique_ptr<Frame> statics;  // storage of STATIC variables, made on the first call
  bool module = false;
};

// An error no handler took: the program ends with the run time's message.
struct FatalError {
  int code = 0;
  uint32_t line = 0;
};

// RUN / CHAIN of a QuickBASIC source: the caller loads it and starts afresh. An empty
// path restarts the running program at `pc`.
struct CommonValue;
struct RunRequest {
  std::string path;
  int32_t pc = 0;
  bool chain = false;
  std::shared_ptr<std::vector<CommonValue>> common;  // CHAIN: the COMMON values handed on
};

// FIELD #n: the string variables that share a random file's record buffer. A procedure's
// own variable counts only while that call runs (frame and serial name the call).
struct FieldVar {
  std::string* str = nullptr;
  const Frame* frame = nullptr;  // null: a module variable
  uint64_t serial = 0;
  uint32_t offset = 0;
  uint32_t width = 0;
};

class Runtime {
 public:
  // The deepest chain of procedure calls; deeper is "Out of stack space" (28).
  static constexpr int kMaxDepth = 1000;

  Runtime(dos::Machine& machine, const front::Program& program, std::string module_name,
          std::string command);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs the module code from `pc`. Leaves by dos::ProgramEnd, FatalError, RunRequest,
  // dos::HandOver or dos::KeysExhausted.
  void start(int32_t pc = 0);

  // Executes statements of procedure `p` in frame `f` from `pc` until it leaves (-1).
  void run(Proc& p, Frame& f, int32_t pc);
  // STATIC storage of a procedure.
  Frame* statics(Proc& p);

  // Errors: the run loop of module code sends a caught error here; the result is the
  // handler's pc, or the error is fatal.
  int32_t trap(int code, int32_t pc, const Instr& at);
  void note_site(const Instr& in);
  // RESUME: where to go on, or error 20 outside a handler.
  int32_t resume(int how, int32_t target);

  // Fires due event traps between statements; returns the pc to go on at.
  int32_t between(Proc& p, Frame& f, int32_t pc);
  // Ends a trap handler's GOSUB: turns its trap back on.
  void trap_returned(int event);
  // A trap changed: look at the traps from the next statement on.
  void traps_changed();

  dos::Machine& m;
  const front::Program& prog;
  std::string module_name;  // for messages ("PROG.BAS")
  std::string command;      // COMMAND$

  std::vector<std::unique_ptr<Proc>> procs;
  std::unique_ptr<Frame> globals;
  Frame* frame = nullptr;   // the running procedure's frame
  int depth = 0;

  // ON ERROR state.
  int32_t handler = -1;
  bool in_handler = false;
  int err = 0;
  int32_t erl = 0;
  int32_t resume_pc = 0;
  int32_t resume_next_pc = 0;
  bool site_set = false;
  uint32_t site_line = 0;
  int32_t site_erl = 0;
  int run_failures = 0;     // RUN attempts that failed one after the other
  std::string missing_routine;  // the routine outside the program a call last asked for

  KeyInput keys;
  Random random;
  PrinterHead printer;
  Events events;
  size_t data_next = 0;
  int32_t def_seg = -1;     // -1: BASIC's own data segment
  std::map<int, int> file_width;
  std::map<int, std::vector<FieldVar>> fields;
  // The frames of the calls now running (for FIELD variables of procedures).
  std::vector<const Frame*> active;
  uint64_t next_serial = 0;
  // TIMER: a loop that only reads the clock lets it move on (the headless clock stands
  // still between key polls; a real one is not spun on).
  double timer();
  // The string a FIELD variable names, or null when its call has ended.
  std::string* field_string(const FieldVar& f) const;

 private:
  int32_t fire(Proc& p, Frame& f, int32_t pc, int trap);
  int budget_ = 1;
  int last_budget_ = 0;  // the statements the running budget started with (the clock's work)
  int key_polls_ = 0;
  int present_tick_ = 0;
  double last_timer_ = -1;
  int same_timer_ = 0;
  uint64_t presented_ = 0;
};

// RAII: the running frame while a procedure runs.
class FrameSwitch {
 public:
  FrameSwitch(Runtime& rt, Frame& f) : rt_(rt), saved_(rt.frame) { rt.frame = &f; }
  ~FrameSwitch() { rt_.frame = saved_; }
  FrameSwitch(const FrameSwitch&) = delete;
  FrameSwitch& operator=(const FrameSwitch&) = delete;

 private:
  Runtime& rt_;
  Frame* saved_;
};

}  // namespace qbasic::run
