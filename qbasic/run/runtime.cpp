// The run loop, error trapping with QuickBASIC's RESUME rules, and event traps.
#include "qbasic/run/runtime.h"

#include <new>

#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"

namespace qbasic::run {

namespace {
// Statements between looks at the screen and the event traps when no trap is armed.
constexpr int kQuietBudget = 4096;
}  // namespace

Runtime::Runtime(dos::Machine& machine, const front::Program& program, std::string module, std::string cmd)
    : m(machine), prog(program), module_name(std::move(module)), command(std::move(cmd)), keys(machine, &events) {
  for (size_t i = 0; i < prog.procs.size(); ++i) {
    auto p = std::make_unique<Proc>();
    p->src = &prog.procs[i];
    p->module = i == 0;
    p->layout = p->module ? FrameLayout(prog, prog.globals, false)
                          : FrameLayout(prog, p->src->locals, p->src->is_static);
    procs.push_back(std::move(p));
  }
  if (procs.empty()) throw ModelError("a program without module code");
  globals = std::make_unique<Frame>(procs[0]->layout, nullptr);
  frame = globals.get();
  CompileProgram(*this);
}

Runtime::~Runtime() = default;

void Runtime::start(int32_t pc) {
  FrameSwitch in(*this, *globals);
  run(*procs[0], *globals, pc);
}

Frame* Runtime::statics(Proc& p) {
  if (p.module) return nullptr;
  if (!p.statics) {
    bool any = false;
    for (const SlotLayout& s : p.layout.slots) any = any || s.is_static;
    if (!any) return nullptr;
    p.statics = std::make_unique<Frame>(p.layout, nullptr);
  }
  return p.statics.get();
}

void Runtime::run(Proc& p, Frame& f, int32_t pc) {
  const InstrPtr* code = p.code.data();
  for (;;) {
    try {
      for (;;) {
        if (--budget_ <= 0) pc = between(p, f, pc);
        pc = code[pc]->exec(*this, pc);
        if (pc < 0) return;
      }
    } catch (const dos::Error& e) {
      note_site(*code[pc]);
      if (!p.module) throw;
      pc = trap(e.code, pc, *code[pc]);
    } catch (const std::bad_alloc&) {
      note_site(*code[pc]);
      if (!p.module) throw dos::Error(dos::kOutOfMemory);
      pc = trap(7, pc, *code[pc]);
    }
  }
}

void Runtime::note_site(const Instr& in) {
  if (site_set) return;
  site_set = true;
  site_line = in.info.line;
  site_erl = in.info.erl;
}

int32_t Runtime::trap(int code, int32_t pc, const Instr& at) {
  site_set = false;
  if (handler < 0 || in_handler) throw FatalError{code, site_line};
  missing_routine.clear();
  err = code;
  erl = site_erl;
  resume_pc = pc;
  resume_next_pc = at.info.resume_next >= 0 ? at.info.resume_next : pc + 1;
  in_handler = true;
  return handler;
}

int32_t Runtime::resume(int how, int32_t target) {
  if (!in_handler) throw dos::Error(dos::kResumeWithoutError);
  in_handler = false;
  err = 0;
  if (how == 0) return resume_pc;
  if (how == 1) return resume_next_pc;
  return target;
}

int32_t Runtime::between(Proc& p, Frame& f, int32_t pc) {
  m.clock.worked(static_cast<uint64_t>(last_budget_ - budget_));
  budget_ = last_budget_ = events.armed() ? 1 : kQuietBudget;
  if (++present_tick_ >= kQuietBudget || !events.armed()) {
    present_tick_ = 0;
    if (m.screen.version() != presented_) {
      presented_ = m.screen.version();
      m.present();
    }
  }
  if (!events.armed() || in_handler) return pc;

  Trap& timer = events.trap(Events::kTimer);
  if (timer.target >= 0 && timer.state != TrapState::Off) {
    // Read as TIMER reads it: a loop that only waits for the event lets the clock move on.
    double now = this->timer();
    // Due, or the clock passed midnight since the last event.
    if (now >= events.due || now + 43200 < events.due) {
      events.due = now + events.interval;
      timer.pending = true;
    }
  }
  bool keys_armed = false;
  for (int i = 1; i < Events::kTraps; ++i) {
    const Trap& t = events.trap(i);
    if (t.target >= 0 && t.state != TrapState::Off) keys_armed = true;
  }
  if (keys_armed && (++key_polls_ & 15) == 0 && !keys.holding() && !m.keyboard.exhausted()) {
    std::string k = m.keyboard.inkey();
    if (!k.empty()) {
      int t = events.key_trap(k);
      if (t < 0)
        keys.unread(k);
      else
        events.trap(t).pending = true;
    }
  }
  for (int i = 0; i < Events::kTraps; ++i) {
    Trap& t = events.trap(i);
    if (t.pending && t.state == TrapState::On && !t.in_handler && t.target >= 0) return fire(p, f, pc, i);
  }
  return pc;
}

int32_t Runtime::fire(Proc& p, Frame& f, int32_t pc, int i) {
  Trap& t = events.trap(i);
  t.pending = false;
  t.in_handler = true;
  t.state = TrapState::Stopped;
  if (p.module) {
    if (f.gosub.size() >= 10000) throw dos::Error(dos::kOutOfStackSpace);
    f.gosub.push_back(ReturnPoint{pc, static_cast<int16_t>(i), false});
    return t.target;
  }
  // Inside a procedure: the handler runs in module code and its RETURN comes back here.
  globals->gosub.push_back(ReturnPoint{0, static_cast<int16_t>(i), true});
  FrameSwitch in(*this, *globals);
  run(*procs[0], *globals, t.target);
  return pc;
}

double Runtime::timer() {
  // Reads of an unchanged clock: after this many the clock is made to move one tick.
  constexpr int kSameReads = 1000;
  double t = m.clock.timer();
  if (t != last_timer_) {
    last_timer_ = t;
    same_timer_ = 0;
    return t;
  }
  if (++same_timer_ >= kSameReads) {
    same_timer_ = 0;
    m.clock.wait(1.0 / 18.2);
    t = m.clock.timer();
    last_timer_ = t;
  }
  return t;
}

std::string* Runtime::field_string(const FieldVar& f) const {
  if (!f.frame) return f.str;
  for (const Frame* a : active)
    if (a == f.frame && a->serial == f.serial) return f.str;
  return nullptr;
}

void Runtime::traps_changed() {
  events.update_armed();
  last_budget_ -= budget_ - 1;  // the statements run so far still count as work
  budget_ = 1;
}

void Runtime::trap_returned(int event) {
  if (event < 0 || event >= Events::kTraps) return;
  Trap& t = events.trap(event);
  if (t.in_handler && t.state == TrapState::Stopped) t.state = TrapState::On;
  t.in_handler = false;
  traps_changed();
}

}  // namespace qbasic::run
