// Assignment and memory statements: LET, MID$ =, LSET / RSET, SWAP, DIM / REDIM, ERASE,
// READ / RESTORE, DEF SEG and POKE.
#include <algorithm>
#include <cstring>
#include <functional>

#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/input_fields.h"
#include "qbasic/run/string_functions.h"

namespace qbasic::run {

namespace {

// ---------------------------------------------------------------- LET

// Numbers: the value is computed before the target's address (a subscript may depend on
// it); the value already has the target's kind.
template <class At, Kind K>
class LetNumber : public Instr {
 public:
  LetNumber(At at, ExprNodePtr v) : at_(at), v_(std::move(v)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    if constexpr (K == Kind::Integer) {
      // The order shows when the value calls a FUNCTION that changes i: a(i) = f then stores into
      // the element chosen by the new i.
      int32_t x = v_->ival(rt);
      StoreI16(at_.at(rt), static_cast<int16_t>(x));
    } else if constexpr (K == Kind::Long) {
      int32_t x = v_->ival(rt);
      StoreI32(at_.at(rt), x);
    } else if constexpr (K == Kind::Single) {
      // Checked while still a double, because converting an out-of-range double to float is
      // undefined in C++. An error raised here comes before the target's address is even asked
      // for, so the target keeps its value.
      double x = CheckSingle(v_->number(rt));
      StoreF32(at_.at(rt), static_cast<float>(x));
    } else {
      double x = CheckDouble(v_->number(rt));
      StoreF64(at_.at(rt), x);
    }
    return pc + 1;
  }

 private:
  At at_;
  ExprNodePtr v_;
};

class LetString : public Instr {
 public:
  LetString(PlacePtr p, ExprNodePtr v) : p_(std::move(p)), v_(std::move(v)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    std::string buf;
    // The view may point into buf, filled for this call, or into storage that lives elsewhere,
    // such as another variable. The code below has to tell the two apart.
    std::string_view v = v_->sval(rt, buf);
    if (p_->kind == Kind::Fixed) {
      AssignFixed(p_->bytes(rt), p_->size, v);
      return pc + 1;
    }
    std::string* dst = p_->str(rt);
    // When the view covers exactly buf, the value is a temporary and its memory can be handed
    // over. Otherwise the characters belong to someone else and are copied; assign also copes with
    // a view into *dst itself.
    if (v.data() == buf.data() && v.size() == buf.size())
      *dst = std::move(buf);
    else
      dst->assign(v.data(), v.size());
    return pc + 1;
  }

 private:
  PlacePtr p_;
  ExprNodePtr v_;
};

// s$ = s$ + tail for a plain string variable: the tail appended in place. The tail is
// computed first, so an error leaves s$ as it was.
template <class At>
class AppendString : public Instr {
 public:
  AppendString(At at, ExprNodePtr tail) : at_(at), tail_(std::move(tail)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    std::string buf;
    std::string_view v = tail_->sval(rt, buf);
    std::string* dst = at_.at(rt);
    // Checked before anything is appended, so a result that is too long leaves s$ unchanged.
    CheckStringLength(dst->size() + v.size());
    // std::less_equal orders pointers even when they point into different objects, where the
    // built-in <= promises no useful result.
    std::less_equal<const char*> before;
    // In s$ = s$ + s$ the tail can be a view into the very string being extended. Its bytes are
    // copied out first, because append may reallocate the storage that the view points to.
    if (!v.empty() && before(dst->data(), v.data()) && before(v.data(), dst->data() + dst->size())) {
      buf.assign(v);  // a part of s$ itself
      v = buf;
    }
    dst->append(v);
    return pc + 1;
  }

 private:
  At at_;
  ExprNodePtr tail_;
};

// s$ = s$ + CHR$(code), the way strings are built a character at a time: the character
// pushed on.
template <class At>
class AppendChar : public Instr {
 public:
  AppendChar(At at, ExprNodePtr code) : at_(at), code_(std::move(code)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // The code is evaluated and turned into a character before s$ is touched, so an error in
    // either step leaves the string as it was.
    char ch = Chr(WholeOf(rt, *code_));
    std::string* dst = at_.at(rt);
    CheckStringLength(dst->size() + 1);
    dst->push_back(ch);
    return pc + 1;
  }

 private:
  At at_;
  ExprNodePtr code_;
};

class LetRecord : public Instr {
 public:
  LetRecord(PlacePtr dst, PlacePtr src) : dst_(std::move(dst)), src_(std::move(src)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    const uint8_t* s = src_->bytes(rt);
    uint8_t* d = dst_->bytes(rt);
    // memmove, because source and target may be the same record. The smaller size keeps both reads
    // and writes in bounds; a longer target keeps its remaining bytes.
    std::memmove(d, s, std::min(dst_->size, src_->size));
    return pc + 1;
  }

 private:
  PlacePtr dst_, src_;
};

// A numeric LET: a fast form for plain variables, a general one for elements and members.
template <Kind K>
InstrPtr NumericLet(Compiler& c, const front::Expr& target, ExprNodePtr v) {
  const front::Variable& var = c.variable(target.scope, target.slot);
  // Only is_array is tested, so a member of a plain record variable goes the direct way too, with
  // target.offset leading to it inside the variable.
  if (!var.is_array) {
    if (target.scope == front::Scope::Global)
      return std::make_unique<LetNumber<GlobalAt, K>>(
          GlobalAt{static_cast<uint8_t*>(c.rt.globals->ptr[target.slot]) + target.offset}, std::move(v));
    return std::make_unique<LetNumber<LocalAt, K>>(LocalAt{target.slot, target.offset}, std::move(v));
  }
  // The place must live as long as the instruction: keep it in a holder.
  class Held : public LetNumber<PlaceAt, K> {
   public:
    // The base class is initialized first and takes p.get() while p still owns the place; only
    // then is p moved into p_. The place itself doesn't move, so the pointer in the base stays
    // good.
    Held(PlacePtr p, ExprNodePtr v) : LetNumber<PlaceAt, K>(PlaceAt{p.get()}, std::move(v)), p_(std::move(p)) {}

   private:
    PlacePtr p_;
  };
  return std::make_unique<Held>(c.place(target), std::move(v));
}

// The tail of `s$ = s$ + tail` when s$ is a plain variable-length string; else null.
const front::Expr* AppendedTail(Compiler& c, const front::Expr& target, const front::Expr& v) {
  // Only the topmost addition is looked at. A tree s$ + "a" matches with "a" as its tail; a tree
  // (s$ + a$) + b$ does not, as its head is another Binary and not the variable.
  if (v.kind != front::ExprKind::Binary || v.op != front::Op::Add || v.args.size() != 2) return nullptr;
  const front::Expr& head = v.args[0];
  // Scope, slot and offset must all agree, and the head may have no operands of its own. Anything
  // less could append to a string other than the one read.
  bool same = head.kind == front::ExprKind::Var && head.scope == target.scope && head.slot == target.slot &&
              head.offset == target.offset && head.args.empty();
  if (!same || c.variable(target.scope, target.slot).is_array) return nullptr;
  return &v.args[1];
}

// An append to the plain string variable `target`, its storage reached directly.
template <template <class> class Append>
InstrPtr AppendTo(Compiler& c, const front::Expr& target, ExprNodePtr v) {
  // Called only for targets of Kind::String, whose slot holds a std::string object; that is what
  // makes the cast below valid, and why no offset is used.
  if (target.scope == front::Scope::Global)
    return std::make_unique<Append<GlobalStrAt>>(GlobalStrAt{static_cast<std::string*>(c.rt.globals->ptr[target.slot])},
                                                 std::move(v));
  return std::make_unique<Append<LocalStrAt>>(LocalStrAt{target.slot}, std::move(v));
}

InstrPtr CompileLet(Compiler& c, const front::Stmt& s) {
  if (s.vars.empty() || s.args.empty()) throw ModelError("LET without target or value");
  const front::Expr& target = s.vars[0];
  Kind k = KindOf(target.type);
  // The target's kind chooses the instruction, and the numeric cases ask for the value in that
  // same kind, so LetNumber has nothing left to convert but the width.
  switch (k) {
    case Kind::Integer: return NumericLet<Kind::Integer>(c, target, c.expr_as(s.args[0], k));
    case Kind::Long: return NumericLet<Kind::Long>(c, target, c.expr_as(s.args[0], k));
    case Kind::Single: return NumericLet<Kind::Single>(c, target, c.expr_as(s.args[0], k));
    case Kind::Double: return NumericLet<Kind::Double>(c, target, c.expr_as(s.args[0], k));
    case Kind::String:
      if (const front::Expr* tail = AppendedTail(c, target, s.args[0])) {
        // A tail that may run user code could change s$ first: that one takes the general way.
        if (tail->kind == front::ExprKind::Builtin && tail->fn == front::Builtin::Chr && tail->args.size() == 1) {
          // `calls` can be read only from a compiled node, so the operand is compiled on trial and
          // dropped if it won't do.
          ExprNodePtr code = c.expr(tail->args[0]);
          if (!code->calls) return AppendTo<AppendChar>(c, target, std::move(code));
        }
        // Another trial: if this tail may run user code it is thrown away, and the whole right
        // side is compiled afresh for LetString. Compiling the same expression more than once must
        // therefore have no lasting effect.
        ExprNodePtr t = c.expr_as(*tail, Kind::String);
        if (!t->calls) return AppendTo<AppendString>(c, target, std::move(t));
      }
      return std::make_unique<LetString>(c.place(target), c.expr_as(s.args[0], Kind::String));
    case Kind::Fixed: return std::make_unique<LetString>(c.place(target), c.expr_as(s.args[0], Kind::String));
    case Kind::Record: return std::make_unique<LetRecord>(c.place(target), c.place(s.args[0]));
  }
  throw ModelError("bad LET");
}

// ---------------------------------------------------------------- MID$ =, LSET, RSET

class MidSet : public Instr {
 public:
  MidSet(PlacePtr p, ExprNodePtr start, ExprNodePtr len, ExprNodePtr v)
      : p_(std::move(p)), start_(std::move(start)), len_(std::move(len)), v_(std::move(v)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    double start = start_->number(rt);
    // The 0 is only a filler. MidAssign is also told whether a length was given, so that an
    // omitted length is not mistaken for a length of 0.
    double len = len_ ? len_->number(rt) : 0;
    std::string buf;
    std::string_view v = v_->sval(rt, buf);
    // In MID$(s$, 2) = s$ the value can be a view of the bytes about to be overwritten. Unless it
    // already lives in buf it is copied there first.
    if (v.data() != buf.data()) {
      buf.assign(v);
      v = buf;
    }
    if (p_->kind == Kind::String) {
      std::string* s = p_->str(rt);
      // Only the characters and their count are handed over, not the string object, so the
      // statement can't change the length of its target.
      MidAssign(s->data(), s->size(), start, len, len_ != nullptr, v);
    } else {
      MidAssign(reinterpret_cast<char*>(p_->bytes(rt)), p_->size, start, len, len_ != nullptr, v);
    }
    return pc + 1;
  }

 private:
  PlacePtr p_;
  ExprNodePtr start_, len_, v_;
};

class SetJustified : public Instr {
 public:
  SetJustified(bool right, PlacePtr p, ExprNodePtr v, PlacePtr src)
      : right_(right), p_(std::move(p)), v_(std::move(v)), src_(std::move(src)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // For records v_ is null and src_ is set; for strings it is the other way round. This branch
    // must come first, since the code below uses v_ without a test.
    if (p_->kind == Kind::Record) {
      // LSET record = record: the bytes that fit, the rest blanks.
      uint8_t* d = p_->bytes(rt);
      size_t n = std::min(p_->size, src_->size);
      std::memmove(d, src_->bytes(rt), n);
      // A 10-byte target and a 6-byte source give 6 copied bytes and 4 blanks.
      std::memset(d + n, ' ', p_->size - n);
      return pc + 1;
    }
    std::string buf;
    std::string v(v_->sval(rt, buf));
    // A variable-length target keeps its present length. With 5 characters and the value "abc", n
    // is 3: LSET gives "abc" and two blanks, RSET two blanks and "abc". An empty target stays
    // empty.
    size_t width = p_->kind == Kind::String ? p_->str(rt)->size() : p_->size;
    std::string out(width, ' ');
    size_t n = std::min(width, v.size());
    // A value that is too long loses its end in both directions: substr(0, n) keeps the first n
    // characters for RSET as well.
    if (right_)
      out.replace(width - n, n, v.substr(0, n));
    else
      out.replace(0, n, v.substr(0, n));
    AssignString(rt, *p_, out);
    return pc + 1;
  }

 private:
  bool right_;
  PlacePtr p_;
  ExprNodePtr v_;
  PlacePtr src_;
};

// ---------------------------------------------------------------- SWAP

// Exchanges n bytes (C <= n <= 2 C) of two places that are the same or apart: both are read
// whole, as a first and a last chunk of C bytes that may overlap, before either is written.
template <size_t C>
void SwapThroughRegisters(uint8_t* x, uint8_t* y, size_t n) {
  // With C = 16 and n = 20 the first chunk covers bytes 0 to 15 and the last 4 to 19. Bytes 4 to
  // 15 are written twice with the same values. Below C the last chunk would start before the
  // place; above 2 C a gap in the middle would stay unswapped.
  uint8_t x_first[C], x_last[C], y_first[C], y_last[C];
  std::memcpy(x_first, x, C);
  std::memcpy(x_last, x + n - C, C);
  std::memcpy(y_first, y, C);
  std::memcpy(y_last, y + n - C, C);
  std::memcpy(x, y_first, C);
  std::memcpy(x + n - C, y_last, C);
  std::memcpy(y, x_first, C);
  std::memcpy(y + n - C, x_last, C);
}

class Swap : public Instr {
 public:
  Swap(PlacePtr a, PlacePtr b) : a_(std::move(a)), b_(std::move(b)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // Looking at a_ alone is enough, because CompileDataStatement refuses a pair in which just one
    // side is a variable-length string.
    if (a_->kind == Kind::String) {
      std::string* x = a_->str(rt);
      std::string* y = b_->str(rt);
      // Exchanges the two string objects, so long strings needn't be copied through a temporary.
      x->swap(*y);
      return pc + 1;
    }
    uint8_t* x = a_->bytes(rt);
    uint8_t* y = b_->bytes(rt);
    // Two fixed strings may differ in size; only as many bytes as both have are exchanged, and the
    // longer one keeps its tail.
    size_t n = std::min(a_->size, b_->size);
    if (n >= 16 && n <= 32) {
      SwapThroughRegisters<16>(x, y, n);
      return pc + 1;
    }
    uint8_t tmp[256];
    // Up to 256 bytes go through a buffer on the stack, larger places through the heap. The middle
    // step is a memmove because both operands may name the same place.
    if (n <= sizeof tmp) {
      std::memcpy(tmp, x, n);
      std::memmove(x, y, n);
      std::memcpy(y, tmp, n);
    } else {
      std::vector<uint8_t> t(x, x + n);
      std::memmove(x, y, n);
      std::memcpy(y, t.data(), n);
    }
    return pc + 1;
  }

 private:
  PlacePtr a_, b_;
};

// ---------------------------------------------------------------- DIM, REDIM, ERASE

struct DimTarget {
  ArrayRef array;
  std::vector<ExprNodePtr> bounds;  // lower, upper per dimension; null lower = OPTION BASE
  // Stays true while every bound is a literal or omitted and the statement isn't flagged dynamic;
  // CompileDim clears it. Dim::exec uses it to tell static arrays from dynamic ones.
  bool constant = true;
};

class Dim : public Instr {
 public:
  Dim(std::vector<DimTarget> t, bool redim, int32_t base) : t_(std::move(t)), redim_(redim), base_(base) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    for (const DimTarget& d : t_) {
      std::vector<Bounds> b;
      // Bounds come in pairs, so i steps over lower and upper together.
      for (size_t i = 0; i + 1 < d.bounds.size(); i += 2) {
        Bounds x;
        // A null lower bound takes the OPTION BASE value: with base 1, DIM a(10) gives 1 to 10.
        x.lower = d.bounds[i] ? WholeOf(rt, *d.bounds[i]) : base_;
        x.upper = WholeOf(rt, *d.bounds[i + 1]);
        b.push_back(x);
      }
      // Fetched after all the bounds are worked out, since evaluating them can run code of the
      // program.
      Array* a = d.array.get(rt);
      // Same number of dimensions and the same limits in each. The sizes are compared first,
      // because std::equal reads as many elements from the second range as the first one has.
      bool same = a->dimensioned() && a->bounds().size() == b.size() &&
                  std::equal(b.begin(), b.end(), a->bounds().begin(),
                             [](const Bounds& x, const Bounds& y) { return x.lower == y.lower && x.upper == y.upper; });
      // A DIM with constant bounds reached again leaves the array as it is.
      if (!redim_ && d.constant && a->is_static() && same) continue;
      a->dim(b, redim_);
      // The mark is read again when this DIM is reached a second time, and by ERASE. REDIM and
      // computed bounds clear it.
      a->set_static(!redim_ && d.constant);
    }
    return pc + 1;
  }

 private:
  std::vector<DimTarget> t_;
  bool redim_;
  int32_t base_;
};

InstrPtr CompileDim(Compiler& c, const front::Stmt& s) {
  std::vector<DimTarget> targets;
  // Runs on across all arrays of the statement. When two one-dimensional arrays take their bounds
  // from s.args, the first uses operands 0 and 1 and the second 2 and 3.
  size_t next = 0;
  for (const front::Expr& v : s.vars) {
    const front::Variable& var = c.variable(v.scope, v.slot);
    // A plain variable needs no work at run time. It is passed over without taking operands, so
    // `next` still fits the following array.
    if (!var.is_array) continue;
    DimTarget t;
    t.array = c.array(v);
    // Bounds are the array's own operands (lower, upper per dimension), or the
    // statement's operands in order.
    const bool own = !v.args.empty();
    // Two operands per dimension; a variable whose dims is 0 is read as having one dimension.
    size_t n = own ? v.args.size() : static_cast<size_t>(var.dims ? var.dims : 1) * 2;
    for (size_t i = 0; i < n; ++i) {
      const front::Expr* b;
      if (own) {
        b = &v.args[i];
      } else {
        if (next >= s.args.size()) throw ModelError("DIM bounds missing");
        b = &s.args[next++];
      }
      if (b->kind == front::ExprKind::Omitted) {
        // The null keeps the lower, upper pairing intact. It doesn't clear `constant`, as OPTION
        // BASE is one fixed value for the whole program.
        t.bounds.push_back(nullptr);
        continue;
      }
      if (b->kind != front::ExprKind::Literal || (s.flags & front::kDynamic)) t.constant = false;
      t.bounds.push_back(c.expr_as(*b, Kind::Long));
    }
    targets.push_back(std::move(t));
  }
  // aux == 1 marks a REDIM; the array base is copied into the instruction here.
  return std::make_unique<Dim>(std::move(targets), s.aux == 1, c.rt.prog.option_base);
}

class Erase : public Instr {
 public:
  explicit Erase(std::vector<ArrayRef> a) : a_(std::move(a)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    for (const ArrayRef& r : a_) {
      Array* a = r.get(rt);
      // Passes on the mark left by Dim::exec, so that static and dynamic arrays can be erased
      // differently.
      a->erase(a->is_static());
    }
    return pc + 1;
  }

 private:
  std::vector<ArrayRef> a_;
};

// ---------------------------------------------------------------- READ, RESTORE

class Read : public Instr {
 public:
  explicit Read(std::vector<PlacePtr> p) : p_(std::move(p)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // Each target is filled before the next one is reached, so in READ i, a(i) the subscript uses
    // the i just read.
    for (const PlacePtr& p : p_) {
      if (rt.data_next >= rt.prog.data.size()) throw dos::Error(dos::kOutOfData);
      // The position moves on before the item is checked. An item that then raises an error has
      // been used up, and targets filled earlier in the same READ keep their new values.
      const front::DataItem& d = rt.prog.data[rt.data_next++];
      if (IsNumeric(p->kind)) {
        // Quotes make an item a string whatever it contains: "12" can't be read into a numeric
        // variable, while a string target takes quoted and unquoted items alike.
        if (d.quoted) throw dos::Error(dos::kSyntaxError);
        std::optional<double> v = ParseInputNumber(d.text);
        if (!v) throw dos::Error(dos::kSyntaxError);
        StoreInto(rt, *p, *v);
      } else {
        AssignString(rt, *p, d.text);
      }
    }
    return pc + 1;
  }

 private:
  std::vector<PlacePtr> p_;
};

class Restore : public Instr {
 public:
  explicit Restore(size_t i) : i_(i) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // Sets the position shared with READ. An index at the end of the data is no error here; the
    // next READ raises it.
    rt.data_next = i_;
    return pc + 1;
  }

 private:
  size_t i_;
};

// ---------------------------------------------------------------- DEF SEG, POKE

class DefSeg : public Instr {
 public:
  explicit DefSeg(ExprNodePtr seg) : seg_(std::move(seg)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    if (!seg_) {
      // -1 lies outside 0 to 65535, so it can't be confused with a segment the program has chosen.
      rt.def_seg = -1;
      return pc + 1;
    }
    int32_t v = WholeOf(rt, *seg_);
    if (v < -32768 || v > 65535) throw dos::Error(dos::kIllegalFunctionCall);
    // Segments above 32767 may arrive as negative INTEGER values: &HB800 is -18432, and the mask
    // turns it back into 47104.
    rt.def_seg = v & 0xFFFF;
    return pc + 1;
  }

 private:
  ExprNodePtr seg_;
};

class Poke : public Instr {
 public:
  Poke(ExprNodePtr addr, ExprNodePtr value) : addr_(std::move(addr)), value_(std::move(value)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int32_t a = WholeOf(rt, *addr_);
    int32_t v = WholeOf(rt, *value_);
    // Both operands are evaluated and checked before memory is looked at, so a bad address or
    // value is an error even where the POKE would have no effect.
    if (a < -32768 || a > 65535 || v < 0 || v > 255) throw dos::Error(dos::kIllegalFunctionCall);
    // An address of -1 becomes 65535. Segment and address are then joined as segment * 16 +
    // address, less the start of the area: segment &H40 with address &H17, and segment 0 with
    // address &H417, both reach byte &H17 of it.
    a &= 0xFFFF;
    // The BIOS data area (with the inter-application area at &H4F0); elsewhere nothing.
    if (rt.def_seg >= 0 && dos::BiosArea::contains(static_cast<uint32_t>(rt.def_seg), static_cast<uint32_t>(a)))
      rt.m.bios.poke((rt.def_seg * 16 + a) - 0x400, static_cast<uint8_t>(v));
    return pc + 1;
  }

 private:
  ExprNodePtr addr_, value_;
};


}  // namespace

// The counterpart of CompileControlStatement for assignments and memory. It too answers null for a
// kind it doesn't know, and checks operand counts before indexing into the statement.
InstrPtr CompileDataStatement(Compiler& c, const front::Stmt& s) {
  switch (s.kind) {
    case front::StmtKind::Let: return CompileLet(c, s);
    case front::StmtKind::MidSet: {
      if (s.vars.empty() || s.args.size() < 3) throw ModelError("bad MID$ statement");
      return std::make_unique<MidSet>(c.place(s.vars[0]), c.expr_as(s.args[0], Kind::Long),
                                      c.optional(s.args, 1, Kind::Long), c.expr_as(s.args[2], Kind::String));
    }
    case front::StmtKind::Lset:
    case front::StmtKind::Rset: {
      if (s.vars.empty() || s.args.empty()) throw ModelError("bad LSET");
      PlacePtr p = c.place(s.vars[0]);
      bool record = p->kind == Kind::Record;
      // Just one of v and src is filled: records are copied as bytes from a place, the rest take a
      // string value.
      ExprNodePtr v = record ? nullptr : c.expr_as(s.args[0], Kind::String);
      PlacePtr src = record ? c.place(s.args[0]) : nullptr;
      return std::make_unique<SetJustified>(s.kind == front::StmtKind::Rset, std::move(p), std::move(v),
                                            std::move(src));
    }
    case front::StmtKind::Swap: {
      if (s.vars.size() < 2) throw ModelError("SWAP needs two variables");
      PlacePtr a = c.place(s.vars[0]);
      PlacePtr b = c.place(s.vars[1]);
      // Numbers must match in kind exactly, as their bytes are exchanged without conversion.
      // Different kinds pass only when both are string-like.
      if (a->kind != b->kind && !(IsStringy(a->kind) && IsStringy(b->kind))) throw dos::Error(dos::kTypeMismatch);
      // Narrows the test above: a variable-length string is a std::string object and the other
      // kinds are raw bytes, so a mixed pair has no common way to be swapped.
      if ((a->kind == Kind::String) != (b->kind == Kind::String)) throw dos::Error(dos::kTypeMismatch);
      return std::make_unique<Swap>(std::move(a), std::move(b));
    }
    case front::StmtKind::Dim: return CompileDim(c, s);
    case front::StmtKind::Erase: {
      std::vector<ArrayRef> a;
      for (const front::Expr& v : s.vars) a.push_back(c.array(v));
      return std::make_unique<Erase>(std::move(a));
    }
    case front::StmtKind::Read: {
      std::vector<PlacePtr> p;
      for (const front::Expr& v : s.vars) p.push_back(c.place(v));
      return std::make_unique<Read>(std::move(p));
    }
    case front::StmtKind::Restore: return std::make_unique<Restore>(s.index);
    // DEF SEG without an operand yields a null expression, which DefSeg::exec takes as going back
    // to the default segment.
    case front::StmtKind::DefSeg: return std::make_unique<DefSeg>(c.optional(s.args, 0, Kind::Long));
    case front::StmtKind::Poke: {
      if (s.args.size() < 2) throw ModelError("POKE needs two arguments");
      return std::make_unique<Poke>(c.expr_as(s.args[0], Kind::Long), c.expr_as(s.args[1], Kind::Long));
    }
    default: return nullptr;
  }
}

}  // namespace qbasic::run
