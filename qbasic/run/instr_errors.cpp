// Error and event statements: ON ERROR GOTO, RESUME, ERROR n, ON TIMER / ON KEY GOSUB,
// TIMER and KEY(n) ON / OFF / STOP, KEY lines and definitions, and statements this
// machine cannot do ("Advanced feature unavailable").
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"

namespace qbasic::run {

namespace {


// Compiles the error and event-trap statements into small instruction objects whose exec returns
// the index of the next instruction or throws. CompileErrorStatement at the end picks the class;
// an instruction holds only its operands, and everything that changes lives in Runtime. The trap
// instructions edit rt.events first and call rt.traps_changed() last, after the new target or
// state is in place. Operands are evaluated at each execution, so an out-of-range number is an
// error of the running program and not of the compile step.
class OnErrorGoto : public Instr {
 public:
  explicit OnErrorGoto(int32_t t) : t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // A negative target is the GOTO 0 form. Outside a handler it is stored below like any other
    // target; inside one the store is never reached.
    if (t_ < 0 && rt.in_handler) {
      // ON ERROR GOTO 0 inside the handler: the error that is being handled ends the run.
      throw FatalError{rt.err, rt.site_line};
    }
    rt.handler = t_;
    return pc + 1;
  }

 private:
  int32_t t_;
};

class Resume : public Instr {
 public:
  Resume(int how, int32_t t) : how_(how), t_(t) {}
  // The own pc is ignored, because the place to go on comes wholly from rt.resume.
  int32_t exec(Runtime& rt, int32_t) const override { return rt.resume(how_, t_); }

 private:
  int how_;
  int32_t t_;
};

class RaiseError : public Instr {
 public:
  explicit RaiseError(ExprNodePtr n) : n_(std::move(n)) {}
  int32_t exec(Runtime& rt, int32_t) const override {
    int32_t n = WholeOf(rt, *n_);
    // ERROR 0 or ERROR 256 raises an illegal function call in place of the number asked for; 1 to
    // 255 are thrown as they are.
    if (n < 1 || n > 255) throw dos::Error(dos::kIllegalFunctionCall);
    throw dos::Error(n);
  }

 private:
  ExprNodePtr n_;
};

class OnTimer : public Instr {
 public:
  OnTimer(ExprNodePtr secs, int32_t t) : secs_(std::move(secs)), t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    double secs = secs_->number(rt);
    // Checked before rt.events is touched, so a bad interval such as 0.5 leaves the earlier
    // interval and target in force. The upper limit is one day in seconds.
    if (secs < 1 || secs > 86400) throw dos::Error(dos::kIllegalFunctionCall);
    rt.events.interval = secs;
    // An absolute clock value, not a countdown: at timer 100 an interval of 5 gives 105. The
    // trap's state is not changed here, so a trap that is off stays off until TIMER ON.
    rt.events.due = rt.m.clock.timer() + secs;
    rt.events.trap(Events::kTimer).target = t_;
    rt.traps_changed();
    return pc + 1;
  }

 private:
  ExprNodePtr secs_;
  int32_t t_;
};

// Lets through only numbers that may index a key trap: 1 to 25, 30 and 31, so 26 is an error. Zero
// passes only with allow_all, where TrapControl reads it as all keys; ON KEY needs one particular
// key.
int KeyTrapNumber(Runtime& rt, const ExprNode& e, bool allow_all) {
  int32_t n = WholeOf(rt, e);
  if ((n == 0 && allow_all) || (n >= 1 && n <= 25) || n == 30 || n == 31) return n;
  throw dos::Error(dos::kIllegalFunctionCall);
}

class OnKey : public Instr {
 public:
  OnKey(ExprNodePtr n, int32_t t) : n_(std::move(n)), t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    rt.events.trap(KeyTrapNumber(rt, *n_, false)).target = t_;
    rt.traps_changed();
    return pc + 1;
  }

 private:
  ExprNodePtr n_;
  int32_t t_;
};

void SetTrap(Runtime& rt, int i, int how) {
  Trap& t = rt.events.trap(i);
  // Must run before the state is overwritten, since it looks at the old one. Only a change from
  // Off to On starts a new interval; going from Stopped to On keeps the due time already running.
  if (how == 0 && t.state == TrapState::Off && i == Events::kTimer)
    rt.events.due = rt.m.clock.timer() + rt.events.interval;
  t.state = how == 0 ? TrapState::On : how == 1 ? TrapState::Off : TrapState::Stopped;
  t.in_handler = false;  // the program's own say wins over the handler's automatic stop
  // OFF forgets an event that is waiting. ON and STOP leave the flag alone, so an event noted
  // before STOP is still pending at the next ON.
  if (how == 1) t.pending = false;
}

class TrapControl : public Instr {
 public:
  TrapControl(ExprNodePtr key, int how) : key_(std::move(key)), how_(how) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // A null key is the TIMER form; the compile step passes nullptr for it.
    if (!key_) {
      SetTrap(rt, Events::kTimer, how_);
    } else {
      int n = KeyTrapNumber(rt, *key_, true);
      if (n == 0) {
        for (int i = 1; i < Events::kTraps; ++i) SetTrap(rt, i, how_);
      } else {
        SetTrap(rt, n, how_);
      }
    }
    rt.traps_changed();
    return pc + 1;
  }

 private:
  ExprNodePtr key_;
  int how_;
};

class KeySet : public Instr {
 public:
  KeySet(ExprNodePtr n, ExprNodePtr text) : n_(std::move(n)), text_(std::move(text)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int32_t n = WholeOf(rt, *n_);
    std::string buf;
    std::string_view t = text_->sval(rt, buf);
    if (n >= 1 && n <= 10) return pc + 1;  // soft-key texts: no key line is shown
    if ((n >= 15 && n <= 25) && t.size() == 2) {
      // The first byte is not looked at and the second is kept as the scan code: CHR$(0) +
      // CHR$(30) stores 30. The cast keeps codes above 127 from turning negative. Text of another
      // length falls through to the error at the end.
      rt.events.user_scan[static_cast<size_t>(n)] = static_cast<unsigned char>(t[1]);
      return pc + 1;
    }
    if (n == 30 || n == 31) return pc + 1;
    throw dos::Error(dos::kIllegalFunctionCall);
  }

 private:
  ExprNodePtr n_, text_;
};

class Nothing : public Instr {
 public:
  int32_t exec(Runtime&, int32_t pc) const override { return pc + 1; }
};

// A statement this machine cannot do, or the CALL of a routine outside the program (the
// run time names it when the error ends the program).
class Unavailable : public Instr {
 public:
  explicit Unavailable(std::string routine) : routine_(std::move(routine)) {}
  int32_t exec(Runtime& rt, int32_t) const override {
    if (!routine_.empty()) rt.missing_routine = routine_;
    throw dos::Error(kFeatureUnavailable);
  }

 private:
  std::string routine_;
};

}  // namespace

// Returns null for a kind that is not handled here. A missing operand is a ModelError at compile
// time, so the instructions may dereference their operands without a test; TrapControl's key is
// the exception.
InstrPtr CompileErrorStatement(Compiler& c, const front::Stmt& s) {
  switch (s.kind) {
    case front::StmtKind::OnErrorGoto: return std::make_unique<OnErrorGoto>(s.target);
    case front::StmtKind::Resume: return std::make_unique<Resume>(s.aux, s.target);
    case front::StmtKind::Error:
      if (s.args.empty()) throw ModelError("ERROR without a number");
      return std::make_unique<RaiseError>(c.expr(s.args[0]));
    case front::StmtKind::OnTimer:
      if (s.args.empty()) throw ModelError("ON TIMER without interval");
      return std::make_unique<OnTimer>(c.expr(s.args[0]), s.target);
    case front::StmtKind::OnKey:
      if (s.args.empty()) throw ModelError("ON KEY without key");
      return std::make_unique<OnKey>(c.expr(s.args[0]), s.target);
    case front::StmtKind::TimerCtl: return std::make_unique<TrapControl>(nullptr, s.aux);
    case front::StmtKind::KeyCtl:
      if (s.args.empty()) throw ModelError("KEY() without key");
      return std::make_unique<TrapControl>(c.expr(s.args[0]), s.aux);
    case front::StmtKind::KeyLine: return std::make_unique<Nothing>();
    case front::StmtKind::KeySet:
      if (s.args.size() < 2) throw ModelError("KEY n without text");
      return std::make_unique<KeySet>(c.expr(s.args[0]), c.expr_as(s.args[1], Kind::String));
    // Only aux 1 carries a routine name. With an empty one, exec leaves rt.missing_routine as it
    // was.
    case front::StmtKind::Unavailable: return std::make_unique<Unavailable>(s.aux == 1 ? s.text : std::string());
    default: return nullptr;
  }
}

}  // namespace qbasic::run
