// Control statements: jumps, FOR / NEXT, GOSUB / RETURN, ON n GOTO / GOSUB, CALL, leaving
// a procedure, END / STOP / SYSTEM, SLEEP, RANDOMIZE and CLEAR.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/expr_nodes.h"
#include "qbasic/run/input_fields.h"

namespace qbasic::run {

namespace {

// Bound on the return points stacked in one frame. PushReturn tests it before each push, so a
// GOSUB that keeps calling itself without RETURN ends in a BASIC error instead of growing the
// vector until memory runs out.
constexpr size_t kMaxGosub = 10000;

class Nop : public Instr {
 public:
  // The result of exec is the index of the instruction to run next: pc + 1 falls through, a jump
  // gives its target, and -1 (ExitProc, a nested RETURN) stops the running stretch of code.
  int32_t exec(Runtime&, int32_t pc) const override { return pc + 1; }
};

class Jump : public Instr {
 public:
  explicit Jump(int32_t t) : t_(t) {}
  int32_t exec(Runtime&, int32_t) const override { return t_; }

 private:
  int32_t t_;
};

// Conditional jumps; an integral condition is tested without conversion.
template <bool WhenTrue, bool Float>
class CondJumpOf : public Instr {
 public:
  CondJumpOf(ExprNodePtr cond, int32_t t) : cond_(std::move(cond)), t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // Float picks the accessor at compile time. A SINGLE or DOUBLE condition goes through dval, so
    // 0.5 counts as true and isn't first made into a whole number.
    bool v = Float ? cond_->dval(rt) != 0 : cond_->ival(rt) != 0;
    // With WhenTrue = false a zero condition gives false == false and the jump is taken; a nonzero
    // one falls through to pc + 1.
    return v == WhenTrue ? t_ : pc + 1;
  }

 private:
  ExprNodePtr cond_;
  int32_t t_;
};

// A conditional jump on an INTEGER / LONG or STRING * n comparison: the comparison of
// its known node type is called directly, not through the node's virtual call.
template <bool WhenTrue, class Compare>
class CompareJump : public Instr {
 public:
  CompareJump(ExprNodePtr cond, int32_t t) : cond_(std::move(cond)), t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // Naming Compare::ival in full switches virtual dispatch off. The static_cast is only right
    // because JumpOnCompare has already checked the node's type with dynamic_cast; don't build a
    // CompareJump without that check.
    bool v = static_cast<const Compare&>(*cond_).Compare::ival(rt) != 0;
    return v == WhenTrue ? t_ : pc + 1;
  }

 private:
  ExprNodePtr cond_;
  int32_t t_;
};

// The CompareJump for a condition that is a Node<Cmp> of one of the six comparisons; null
// (and `cond` kept) otherwise.
template <bool WhenTrue, template <class> class Node>
InstrPtr JumpOnCompare(ExprNodePtr& cond, int32_t t) {
  InstrPtr r;
  auto one = [&]<class Cmp>() {
    // `cond` is moved from only on a match, so a caller whose tries all failed still owns it.
    // After a match !r stops the later tries from looking at the emptied pointer.
    if (!r && dynamic_cast<const Node<Cmp>*>(cond.get()))
      r = std::make_unique<CompareJump<WhenTrue, Node<Cmp>>>(std::move(cond), t);
  };
  // Cmp appears in no parameter and so can't be deduced; it has to be named on operator() itself.
  // At most one of these calls fills r.
  one.template operator()<EqCmp>();
  one.template operator()<NeCmp>();
  one.template operator()<LtCmp>();
  one.template operator()<GtCmp>();
  one.template operator()<LeCmp>();
  one.template operator()<GeCmp>();
  return r;
}

template <bool WhenTrue>
InstrPtr CondJump(ExprNodePtr cond, int32_t t) {
  // Raised while the statement is being compiled, before any jump is built: a string has no truth
  // value.
  if (cond->kind == Kind::String) throw dos::Error(dos::kTypeMismatch);
  // From the most special form to the most general: whole-number comparisons, fixed-string
  // comparisons, other integral conditions, then floating point. The later lines rely on a failed
  // JumpOnCompare leaving `cond` in place.
  if (InstrPtr j = JumpOnCompare<WhenTrue, IntCompare>(cond, t)) return j;
  if (InstrPtr j = JumpOnCompare<WhenTrue, FixedCompare>(cond, t)) return j;
  if (IsIntegral(cond->kind)) return std::make_unique<CondJumpOf<WhenTrue, false>>(std::move(cond), t);
  return std::make_unique<CondJumpOf<WhenTrue, true>>(std::move(cond), t);
}

// ---------------------------------------------------------------- FOR / NEXT

// The counter, limit and step of a loop, all of one kind, in one scope.
template <class At>
struct Loop {
  // `At` knows how to reach storage: at(rt) gives the address at run time. GlobalAt is built from
  // a finished address, LocalAt from a slot and an offset, PlaceAt from a raw pointer to a place
  // that something else must own.
  At counter, limit, step;
};

// Entry of a FOR with an INTEGER or LONG counter: works out the operands, stores them where the
// matching NEXT will look, and tests once whether the body runs at all. When it doesn't, control
// goes to after_.
template <class At>
class ForIntegral : public Instr {
 public:
  ForIntegral(Kind k, Loop<At> l, ExprNodePtr start, ExprNodePtr limit, ExprNodePtr step, int32_t after)
      : k_(k), l_(l), start_(std::move(start)), limit_(std::move(limit)), step_(std::move(step)), after_(after) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    PresetEnding(rt);
    // All three operands are in locals before the counter is stored, so an operand that mentions
    // the counter sees its old value: with i = 2, FOR i = 1 TO i + 3 runs up to 5.
    int32_t start = start_->ival(rt);
    int32_t limit = limit_->ival(rt);
    int32_t step = step_->ival(rt);
    if (k_ == Kind::Integer) {
      StoreI16(l_.limit.at(rt), static_cast<int16_t>(limit));
      StoreI16(l_.step.at(rt), static_cast<int16_t>(step));
      StoreI16(l_.counter.at(rt), static_cast<int16_t>(start));
    } else {
      StoreI32(l_.limit.at(rt), limit);
      StoreI32(l_.step.at(rt), step);
      StoreI32(l_.counter.at(rt), start);
    }
    // A step of zero counts as upward. FOR i = 5 TO 1 with step 1 has 5 > 1 and skips the body,
    // but the counter already holds 5 by then.
    bool done = step >= 0 ? start > limit : start < limit;
    return done ? after_ : pc + 1;
  }

 private:
  // Before the operands are worked out: a step of 1 and the lowest limit, so that a loop
  // entered by RESUME NEXT after an error in them runs its body once, not endlessly.
  void PresetEnding(Runtime& rt) const {
    if (k_ == Kind::Integer) {
      // With this limit the test in NEXT fails after one pass: a counter of 5 becomes 6, and 6 <=
      // -32768 is false, so control leaves the loop.
      StoreI16(l_.limit.at(rt), INT16_MIN);
      StoreI16(l_.step.at(rt), 1);
    } else {
      StoreI32(l_.limit.at(rt), INT32_MIN);
      StoreI32(l_.step.at(rt), 1);
    }
  }

  Kind k_;
  Loop<At> l_;
  ExprNodePtr start_, limit_, step_;
  int32_t after_;
};

// NEXT of an INTEGER (Wide = false) or LONG (Wide = true) counter.
template <class At, bool Wide>
class NextIntegral : public Instr {
 public:
  NextIntegral(Loop<At> l, int32_t body) : l_(l), body_(body) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    uint8_t* c = l_.counter.at(rt);
    int64_t step = Wide ? LoadI32(l_.step.at(rt)) : LoadI16(l_.step.at(rt));
    // Added in 64 bits so that the sum can't wrap before it is checked: for an INTEGER counter,
    // 32767 + 1 reaches CheckInteger as 32768. The store comes after the check, so an error raised
    // there leaves the counter as it was.
    int64_t sum = (Wide ? LoadI32(c) : LoadI16(c)) + step;
    int32_t v = Wide ? CheckLong(sum) : CheckInteger(sum);
    if (Wide)
      StoreI32(c, v);
    else
      StoreI16(c, static_cast<int16_t>(v));
    int32_t limit = Wide ? LoadI32(l_.limit.at(rt)) : LoadI16(l_.limit.at(rt));
    // The sign of the step picks the direction of the test. From 1 with step 3 and limit 10 the
    // counter takes 4, 7 and 10, each going back to the body; 13 falls out of the loop and stays
    // in the counter.
    return (step >= 0 ? v <= limit : v >= limit) ? body_ : pc + 1;
  }

 private:
  Loop<At> l_;
  int32_t body_;
};

// The SINGLE and DOUBLE counterpart of ForIntegral. Values travel as double, and StoreNumber and
// LoadNumber convert to and from the kind k_.
template <class At>
class ForFloat : public Instr {
 public:
  ForFloat(Kind k, Loop<At> l, ExprNodePtr start, ExprNodePtr limit, ExprNodePtr step, int32_t after)
      : k_(k), l_(l), start_(std::move(start)), limit_(std::move(limit)), step_(std::move(step)), after_(after) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // As for whole numbers: a loop entered after an error in its operands ends at NEXT.
    StoreNumber(l_.limit.at(rt), k_, -std::numeric_limits<float>::max());
    StoreNumber(l_.step.at(rt), k_, 1);
    double start = start_->number(rt);
    double limit = limit_->number(rt);
    double step = step_->number(rt);
    StoreNumber(l_.limit.at(rt), k_, limit);
    StoreNumber(l_.step.at(rt), k_, step);
    StoreNumber(l_.counter.at(rt), k_, start);
    // Reads the counter back in its stored precision, the value the body and NEXT will see. In a
    // SINGLE, 0.1 comes back as about 0.10000000149.
    start = LoadNumber(l_.counter.at(rt), k_);
    bool done = step >= 0 ? start > limit : start < limit;
    return done ? after_ : pc + 1;
  }

 private:
  Kind k_;
  Loop<At> l_;
  ExprNodePtr start_, limit_, step_;
  int32_t after_;
};

template <class At>
class NextFloat : public Instr {
 public:
  NextFloat(Kind k, Loop<At> l, int32_t body) : k_(k), l_(l), body_(body) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    uint8_t* c = l_.counter.at(rt);
    double step = LoadNumber(l_.step.at(rt), k_);
    // Nothing counts the passes, so rounding in the running sum decides where the loop ends. In
    // DOUBLE from 0 with step 0.1 and limit 0.3, the third sum is 0.30000000000000004, past the
    // limit, and the body has run for 0, 0.1 and 0.2 only.
    StoreNumber(c, k_, LoadNumber(c, k_) + step);
    double v = LoadNumber(c, k_);
    double limit = LoadNumber(l_.limit.at(rt), k_);
    return (step >= 0 ? v <= limit : v >= limit) ? body_ : pc + 1;
  }

 private:
  Kind k_;
  Loop<At> l_;
  int32_t body_;
};

// The scope of a loop's hidden limit and step: the running procedure's own, whatever the
// counter's (a SHARED counter in a SUB is global, its limit and step are not).
front::Scope HiddenScope(const Compiler& c) { return c.proc.module ? front::Scope::Global : front::Scope::Local; }

// Places of a loop's counter and hidden limit / step variables, kept alive with the
// instruction when they are general places.
struct LoopPlaces {
  PlacePtr counter, limit, step;
};

// Builds the three locators from a statement: vars[0] is the counter, aux_slots[0] the limit and
// aux_slots[1] the step. FOR and NEXT must both come through here so that they agree on these
// places. Only the PlaceAt form fills `held`.
template <class At>
Loop<At> LoopOf(Compiler& c, const front::Stmt& s, LoopPlaces& held);

template <>
Loop<GlobalAt> LoopOf<GlobalAt>(Compiler& c, const front::Stmt& s, LoopPlaces&) {
  auto at = [&](uint32_t slot, uint32_t off) {
    // The address is worked out now and baked into the instruction, so the storage of a global
    // must not move while compiled code may still run.
    return GlobalAt{static_cast<uint8_t*>(c.rt.globals->ptr[slot]) + off};
  };
  return {at(s.vars[0].slot, s.vars[0].offset), at(s.aux_slots[0], 0), at(s.aux_slots[1], 0)};
}

template <>
Loop<LocalAt> LoopOf<LocalAt>(Compiler&, const front::Stmt& s, LoopPlaces&) {
  // A local has no fixed address at compile time; slot and offset are kept instead and turned into
  // an address at each exec.
  return {LocalAt{s.vars[0].slot, s.vars[0].offset}, LocalAt{s.aux_slots[0], 0}, LocalAt{s.aux_slots[1], 0}};
}

template <>
Loop<PlaceAt> LoopOf<PlaceAt>(Compiler& c, const front::Stmt& s, LoopPlaces& held) {
  front::Scope scope = HiddenScope(c);
  held.counter = c.place(s.vars[0]);
  held.limit = c.slot_place(scope, s.aux_slots[0]);
  held.step = c.slot_place(scope, s.aux_slots[1]);
  // The locators keep raw pointers to places that `held` owns. Moving `held` into the instruction
  // later moves the owning pointers, not the places, so these stay valid.
  return {PlaceAt{held.counter.get()}, PlaceAt{held.limit.get()}, PlaceAt{held.step.get()}};
}

// Adds ownership of the places to a FOR or NEXT instruction, whose own members only point at them.
// For global and local loops the three pointers are simply null.
template <class Base>
class Holding : public Base {
 public:
  template <class... A>
  Holding(LoopPlaces held, A&&... a) : Base(std::forward<A>(a)...), held_(std::move(held)) {}

 private:
  LoopPlaces held_;
};

// Serves both ends of the loop. s.target means a different thing at each: for FOR it is where to
// go when the body is skipped, for NEXT it is the start of the body.
template <class At>
InstrPtr ForOf(Compiler& c, const front::Stmt& s, Kind k) {
  LoopPlaces held;
  Loop<At> l = LoopOf<At>(c, s, held);
  if (s.kind == front::StmtKind::ForInit) {
    if (s.args.size() < 3) throw ModelError("FOR without limit and step");
    ExprNodePtr start = c.expr_as(s.args[0], k), limit = c.expr_as(s.args[1], k), step = c.expr_as(s.args[2], k);
    if (IsIntegral(k))
      return std::make_unique<Holding<ForIntegral<At>>>(std::move(held), k, l, std::move(start), std::move(limit),
                                                        std::move(step), s.target);
    return std::make_unique<Holding<ForFloat<At>>>(std::move(held), k, l, std::move(start), std::move(limit),
                                                   std::move(step), s.target);
  }
  if (k == Kind::Integer) return std::make_unique<Holding<NextIntegral<At, false>>>(std::move(held), l, s.target);
  if (k == Kind::Long) return std::make_unique<Holding<NextIntegral<At, true>>>(std::move(held), l, s.target);
  return std::make_unique<Holding<NextFloat<At>>>(std::move(held), k, l, s.target);
}

InstrPtr CompileFor(Compiler& c, const front::Stmt& s) {
  // ModelError reports a statement tree that is badly formed; dos::Error, as two lines below the
  // kind is fetched, reports a mistake in the BASIC program.
  if (s.vars.empty()) throw ModelError("FOR without a counter");
  const front::Expr& v = s.vars[0];
  Kind k = KindOf(v.type);
  if (!IsNumeric(k)) throw dos::Error(dos::kTypeMismatch);
  const front::Scope hidden = HiddenScope(c);
  const front::Variable& var = c.variable(v.scope, v.slot);
  const front::Variable& lim = c.variable(hidden, s.aux_slots[0]);
  const front::Variable& stp = c.variable(hidden, s.aux_slots[1]);
  // One locator type has to serve all three variables, so the direct forms need counter, limit and
  // step in one scope and of one kind. A SHARED counter in a SUB is global while its limit and
  // step are local, which sends that loop to PlaceAt.
  bool simple = v.scope == hidden && !var.is_array && KindOf(lim.type) == k && KindOf(stp.type) == k &&
                !lim.is_param && !stp.is_param;
  if (!simple) return ForOf<PlaceAt>(c, s, k);
  if (v.scope == front::Scope::Global) return ForOf<GlobalAt>(c, s, k);
  return ForOf<LocalAt>(c, s, k);
}

// ---------------------------------------------------------------- GOSUB, RETURN, ON

void PushReturn(Runtime& rt, int32_t pc) {
  if (rt.frame->gosub.size() >= kMaxGosub) throw dos::Error(dos::kOutOfStackSpace);
  // The -1 says that no event trap made this entry and the false that it isn't nested;
  // Return::exec reads both.
  rt.frame->gosub.push_back(ReturnPoint{pc, -1, false});
}

class Gosub : public Instr {
 public:
  explicit Gosub(int32_t t) : t_(t) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // The saved point is the statement after the GOSUB. PushReturn may throw, and then no jump is
    // made.
    PushReturn(rt, pc + 1);
    return t_;
  }

 private:
  int32_t t_;
};

class Return : public Instr {
 public:
  explicit Return(int32_t t) : t_(t) {}
  int32_t exec(Runtime& rt, int32_t) const override {
    // The stack belongs to the frame, so a RETURN inside a procedure can't use up a GOSUB of its
    // caller.
    auto& stack = rt.frame->gosub;
    if (stack.empty()) throw dos::Error(dos::kReturnWithoutGosub);
    // Taken as a copy, because a reference into the vector would dangle after pop_back.
    ReturnPoint r = stack.back();
    stack.pop_back();
    // An entry made by an event trap carries the event's number; the trap is told that its handler
    // has finished before control goes back.
    if (r.event >= 0) rt.trap_returned(r.event);
    // A nested entry has no place in this code to go back to: -1 ends the handler's own run, and
    // both t_ and r.pc are ignored.
    if (r.nested) return -1;
    // A target below 0 stands for a plain RETURN. RETURN with a line goes there instead, but has
    // used up its stack entry all the same.
    return t_ >= 0 ? t_ : r.pc;
  }

 private:
  int32_t t_;
};

class OnJump : public Instr {
 public:
  OnJump(ExprNodePtr n, std::vector<int32_t> t, bool gosub) : n_(std::move(n)), t_(std::move(t)), gosub_(gosub) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int32_t n = WholeOf(rt, *n_);
    if (n < 0 || n > 255) throw dos::Error(dos::kIllegalFunctionCall);
    // Zero and numbers past the list fall through to the next statement. With three targets, 2
    // picks t_[1], 4 does nothing, and -1 or 256 has already raised the error above.
    if (n < 1 || static_cast<size_t>(n) > t_.size()) return pc + 1;
    // Pushed only once a target is certain; a return point left by the fall-through case would be
    // taken by some later, unrelated RETURN.
    if (gosub_) PushReturn(rt, pc + 1);
    return t_[static_cast<size_t>(n - 1)];
  }

 private:
  ExprNodePtr n_;
  std::vector<int32_t> t_;
  bool gosub_;
};

// ---------------------------------------------------------------- CALL, leaving

class CallSub : public Instr {
 public:
  explicit CallSub(CallSite site) : site_(std::move(site)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // The call is made from within exec and not by a jump, so no return point goes on the GOSUB
    // stack; when invoke comes back, the caller carries on with the next statement.
    site_.invoke(rt);
    return pc + 1;
  }

 private:
  CallSite site_;
};

class ExitProc : public Instr {
 public:
  int32_t exec(Runtime&, int32_t) const override { return -1; }
};

class End : public Instr {
 public:
  // Thrown and not returned, so that it unwinds through procedure calls of any depth. Whoever runs
  // the program has to catch it. STOP and SYSTEM compile to this instruction too.
  int32_t exec(Runtime&, int32_t) const override { throw dos::ProgramEnd{0}; }
};

// The module's text runs out: inside an error handler that is "No RESUME".
class EndOfText : public Instr {
 public:
  int32_t exec(Runtime& rt, int32_t) const override {
    if (rt.in_handler) throw dos::Error(dos::kNoResume);
    throw dos::ProgramEnd{0};
  }
};

// ---------------------------------------------------------------- SLEEP, RANDOMIZE, CLEAR

// SLEEP: until a key, the time is up, or an ON TIMER / ON KEY trap that is on has its
// event (the trap then fires after SLEEP). A key stays for INKEY$ unless a trap takes it.
class Sleep : public Instr {
 public:
  explicit Sleep(ExprNodePtr secs) : secs_(std::move(secs)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // No operand counts as 0, and 0 or less means no time limit.
    double secs = secs_ ? secs_->number(rt) : 0;
    rt.m.present();
    // Inside an error handler the event traps are left out of account: only a key or the time ends
    // SLEEP there.
    bool traps = rt.events.armed() && !rt.in_handler;
    if (rt.keys.holding()) return pc + 1;  // a key is already waiting
    // Only a key can end this SLEEP, so it can block in wait_key without watching the clock.
    if (secs <= 0 && !traps) {
      rt.keys.unread(rt.keys.wait_key());
      return pc + 1;
    }
    double start = rt.m.clock.timer();
    // With traps but no time limit the end stays infinite unless a timer event brings it nearer.
    double end = secs > 0 ? start + secs : std::numeric_limits<double>::infinity();
    if (traps) end = std::min(end, TimerDue(rt, start));
    for (;;) {
      double now = rt.m.clock.timer();
      // The clock counts the seconds of the day and starts again at midnight. SLEEP 10 begun at
      // 86395 ends at 86405: a reading of 3 becomes 86403 and waits on, a reading of 5 becomes
      // 86405 and is done.
      if (now < start) now += 86400;
      if (now >= end) return pc + 1;
      // With the key input used up no key can cut the wait short, so the time left is waited in
      // one go.
      if (rt.m.keyboard.exhausted()) {
        if (std::isinf(end)) rt.keys.unread(rt.keys.wait_key());  // stops the headless run
        else rt.m.clock.wait(end - now);
        return pc + 1;
      }
      std::string k = rt.m.keyboard.inkey();
      if (!k.empty()) {
        if (!(traps && rt.keys.trapped(k))) rt.keys.unread(k);
        return pc + 1;
      }
    }
  }

 private:
  // When the ON TIMER event is due (on the clock of `start`), or infinity.
  static double TimerDue(Runtime& rt, double start) {
    const Trap& t = rt.events.trap(Events::kTimer);
    // A trap without a handler, not switched on, or already running its handler sets no deadline;
    // infinity drops out of the std::min in exec.
    if (t.target < 0 || t.state != TrapState::On || t.in_handler) return std::numeric_limits<double>::infinity();
    double due = rt.events.due;
    // For example, an event due at 86398 seen at start = 2 lies more than half a day ahead, so it
    // is taken as belonging to the day before.
    if (due > start + 43200) return start;  // the clock passed midnight: due now, as between() sees it
    // An overdue event gives `start` itself: due 90 at start 100 yields 100, and the first turn of
    // the loop returns.
    return std::max(start, due);
  }

  ExprNodePtr secs_;
};

class Randomize : public Instr {
 public:
  explicit Randomize(ExprNodePtr seed) : seed_(std::move(seed)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    if (seed_) {
      rt.random.randomize(seed_->number(rt));
      return pc + 1;
    }
    for (;;) {
      rt.m.screen.print("Random-number seed (-32768 to 32767)? ");
      std::string line = rt.keys.read_line(false);
      std::optional<double> v = ParseInputNumber(line);
      // Both ends of the range are allowed. Text that isn't a number and a number such as 40000
      // are treated alike: the message is printed and the question asked again.
      if (v && *v >= -32768 && *v <= 32767) {
        rt.random.randomize(*v);
        return pc + 1;
      }
      rt.m.screen.print("Redo from start");
      rt.m.screen.newline();
    }
  }

 private:
  ExprNodePtr seed_;
};

class Clear : public Instr {
 public:
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // CLEAR is legal at module level only; in a procedure the current frame is not the global one.
    if (rt.frame != rt.globals.get()) throw dos::Error(dos::kIllegalFunctionCall);
    rt.m.files.close_all();
    rt.fields.clear();
    // Instructions built with GlobalAt hold raw addresses into this storage, so clearing must
    // reset the values where they are and not replace the storage.
    rt.globals->clear();
    // Pending GOSUBs are forgotten, so a RETURN after CLEAR raises "RETURN without GOSUB" unless a
    // new GOSUB comes first.
    rt.globals->gosub.clear();
    return pc + 1;
  }
};


}  // namespace

// Turns one control statement into its instruction. Null means that the kind isn't handled here,
// not that something failed, so the caller must test for it.
InstrPtr CompileControlStatement(Compiler& c, const front::Stmt& s) {
  switch (s.kind) {
    case front::StmtKind::Nop: return std::make_unique<Nop>();
    case front::StmtKind::Jump: return std::make_unique<Jump>(s.target);
    case front::StmtKind::JumpIfFalse:
    case front::StmtKind::JumpIfTrue: {
      if (s.args.empty()) throw ModelError("conditional jump without condition");
      ExprNodePtr cond = c.expr(s.args[0]);
      if (s.kind == front::StmtKind::JumpIfFalse) return CondJump<false>(std::move(cond), s.target);
      return CondJump<true>(std::move(cond), s.target);
    }
    case front::StmtKind::ForInit:
    case front::StmtKind::ForNext: return CompileFor(c, s);
    case front::StmtKind::Gosub: return std::make_unique<Gosub>(s.target);
    case front::StmtKind::Return: return std::make_unique<Return>(s.target);
    case front::StmtKind::OnGoto:
    case front::StmtKind::OnGosub:
      if (s.args.empty()) throw ModelError("ON without a value");
      return std::make_unique<OnJump>(c.expr(s.args[0]), s.targets, s.kind == front::StmtKind::OnGosub);
    case front::StmtKind::Call: {
      if (s.index >= c.rt.procs.size()) throw ModelError("CALL of an unknown procedure");
      Proc& target = *c.rt.procs[s.index];
      return std::make_unique<CallSub>(CallSite(target, c.call_args(s.args, target)));
    }
    case front::StmtKind::ExitProc: return std::make_unique<ExitProc>();
    case front::StmtKind::End:
      // Running off the end of the module's text is an End statement with a flag; it needs its own
      // instruction because it behaves differently inside an error handler.
      if (s.flags & front::kEndOfText) return std::make_unique<EndOfText>();
      return std::make_unique<End>();
    case front::StmtKind::Stop:
    case front::StmtKind::System: return std::make_unique<End>();
    // Without an operand the instruction gets a null expression, which its exec tests for.
    case front::StmtKind::Sleep: return std::make_unique<Sleep>(c.optional(s.args, 0, Kind::Double));
    case front::StmtKind::Randomize: return std::make_unique<Randomize>(c.optional(s.args, 0, Kind::Double));
    case front::StmtKind::Clear: return std::make_unique<Clear>();
    default: return nullptr;
  }
}

}  // namespace qbasic::run
