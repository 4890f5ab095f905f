// Built-in functions.
#include "qbasic/run/builtin_expr.h"

#include <cmath>

#include "basic/numbers.h"
#include "basic/text.h"
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/math_functions.h"
#include "qbasic/run/memory_budget.h"
#include "qbasic/run/runtime.h"
#include "qbasic/run/string_functions.h"

namespace qbasic::run {

namespace {

using front::Builtin;

// Evaluates QuickBASIC's built-in functions as expression nodes. MakeBuiltin picks one of three
// node classes by result kind, and its ival, dval or sval switches on the function and fetches
// arguments through small helpers. String arguments and results travel as views that may point
// into a buffer or into storage elsewhere. The order of evaluation therefore matters: an argument
// whose calls flag is set may change the text an earlier view points at, so such text is copied
// first.
bool Has(const BuiltinArgs& b, size_t i) { return i < b.args.size() && b.args[i] != nullptr; }

// An argument left out, whether past the end of the list or null, gives `otherwise`: INSTR without
// a start begins at 1.
int32_t IntArg(Runtime& rt, const BuiltinArgs& b, size_t i, int32_t otherwise = 0) {
  return Has(b, i) ? WholeOf(rt, *b.args[i]) : otherwise;
}

// Does not allow for an omitted argument, so optional ones need a Has test first.
double NumArg(Runtime& rt, const BuiltinArgs& b, size_t i) { return b.args[i]->number(rt); }

// The view may point into buf, so buf must outlive it, and two strings in use at once need two
// buffers.
std::string_view StrArg(Runtime& rt, const BuiltinArgs& b, size_t i, std::string& buf) {
  return b.args[i]->sval(rt, buf);
}

// The screen cell SCREEN(row, col) looks at; error 5 outside the screen.
const dos::Cell& ScreenCell(Runtime& rt, int32_t row, int32_t col) {
  if (row < 1 || row > rt.m.screen.rows() || col < 1 || col > rt.m.screen.cols()) throw dos::Error(dos::kIllegalFunctionCall);
  return rt.m.screen.active_cell(row, col);
}

[[noreturn]] void Unavailable(Runtime& rt, const BuiltinArgs& b) {
  // The error carries only a code, so the routine's name is left in rt before the throw.
  if (b.external) rt.missing_routine = b.text;
  throw dos::Error(kFeatureUnavailable);
}

// The address is an offset into the DEF SEG segment. With segment 64 and offset 23, 64 * 16 + 23 -
// 0x400 passes 23 to bios.peek. A negative def_seg never reaches the BIOS area.
int32_t Peek(Runtime& rt, int32_t address) {
  if (address < 0 || address > 65535) throw dos::Error(dos::kIllegalFunctionCall);
  // The BIOS data area is the only memory a program can see; elsewhere PEEK reads 0.
  if (rt.def_seg >= 0 && dos::BiosArea::contains(static_cast<uint32_t>(rt.def_seg), static_cast<uint32_t>(address)))
    return rt.m.bios.peek(static_cast<int>((rt.def_seg * 16 + address) - 0x400));
  return 0;
}

std::string InputChars(Runtime& rt, int32_t count, const BuiltinArgs& b) {
  if (count < 1 || count > 32767) throw dos::Error(dos::kIllegalFunctionCall);
  // A file number that stands for the keyboard or console drops through to the key loop; other
  // devices are read as bytes.
  if (Has(b, 1)) {
    const int n = IntArg(rt, b, 1);
    const dos::DeviceKind device = rt.m.files.device(n);
    if (device != dos::DeviceKind::Keyboard && device != dos::DeviceKind::Console)
      return rt.m.files.read_bytes(n, count);
  }
  std::string out;
  // Counts characters, not keys, since one key may deliver more than one character.
  while (static_cast<int32_t>(out.size()) < count) {
    std::string k = rt.keys.wait_key();
    out += k;
  }
  if (static_cast<int32_t>(out.size()) > count) {
    // Surplus characters go back to the keyboard queue: if INPUT$(1) meets a key of two
    // characters, it returns the first and the second waits for the next read.
    rt.keys.unread(out.substr(static_cast<size_t>(count)));
    out.resize(static_cast<size_t>(count));
  }
  return out;
}

}  // namespace

std::string CommandText(std::string_view command_line) {
  size_t i = 0;
  while (i < command_line.size() && command_line[i] == ' ') ++i;
  // When the text is all blanks, i equals its size and substr gives an empty string. Trailing
  // blanks are kept.
  return basic::UCase(command_line.substr(i));
}

BuiltinInt::BuiltinInt(Kind k, BuiltinArgs b) : IntExpr(k), b_(std::move(b)) {
  // The flag passes upward, so an enclosing node learns of a call nested at any depth in its
  // arguments. Null entries are omitted arguments.
  for (const ExprNodePtr& a : b_.args)
    if (a && a->calls) calls = true;
}

int32_t BuiltinInt::ival(Runtime& rt) const {
  std::string buf, buf2;
  switch (b_.fn) {
    case Builtin::Asc: return Asc(StrArg(rt, b_, 0, buf));
    case Builtin::Instr: {
      double start = IntArg(rt, b_, 0, 1);
      std::string_view s = StrArg(rt, b_, 1, buf);
      // s may still view a variable that the second string's evaluation changes, so it is copied
      // first. The second string uses buf2 to leave that copy intact.
      if (b_.args[2]->calls) {
        buf.assign(s);
        s = buf;
      }
      return Instr(start, s, StrArg(rt, b_, 2, buf2));
    }
    case Builtin::Len: return static_cast<int32_t>(StrArg(rt, b_, 0, buf).size());
    case Builtin::Cvi: return Cvi(StrArg(rt, b_, 0, buf));
    case Builtin::Cvl: return Cvl(StrArg(rt, b_, 0, buf));
    case Builtin::Abs: {
      // Negating in 64 bits avoids overflow: for -32768 the check receives 32768, which is beyond
      // INTEGER, and not a wrapped value.
      int64_t v = b_.args[0]->ival(rt);
      v = v < 0 ? -v : v;
      return kind == Kind::Integer ? CheckInteger(v) : CheckLong(v);
    }
    case Builtin::Sgn: return Sgn(NumArg(rt, b_, 0));
    case Builtin::Int:
    // With an integral result the argument is taken as already whole, so there is nothing to
    // round.
    case Builtin::Fix: return b_.args[0]->ival(rt);
    case Builtin::Csrlin: return rt.m.screen.row();
    case Builtin::Pos: return rt.m.screen.col();
    case Builtin::ScreenFn: {
      const dos::Cell& c = ScreenCell(rt, IntArg(rt, b_, 0), IntArg(rt, b_, 1));
      return IntArg(rt, b_, 2) != 0 ? c.attr : c.ch;
    }
    case Builtin::Lpos: return rt.printer.column;
    case Builtin::Peek: return Peek(rt, IntArg(rt, b_, 0));
    // No joystick is attached: its position and buttons read 0.
    case Builtin::Stick:
    case Builtin::Strig: {
      const int32_t n = IntArg(rt, b_, 0);
      // The argument range is still enforced although the answer is 0: up to 3 for STICK and up to
      // 7 for STRIG.
      if (n < 0 || n > (b_.fn == front::Builtin::Stick ? 3 : 7)) throw dos::Error(dos::kIllegalFunctionCall);
      return 0;
    }
    case Builtin::Fre: {
      if (b_.args[0]->kind == Kind::String) {
        // The string's value is not used, but evaluating it keeps its side effects and errors.
        b_.args[0]->sval(rt, buf);
        return FreeMemory(rt, FreeMemoryKind::StringSpace);
      }
      const int32_t n = IntArg(rt, b_, 0);
      return FreeMemory(rt, n == -1   ? FreeMemoryKind::FarHeap
                            : n == -2 ? FreeMemoryKind::Stack
                                      : FreeMemoryKind::StringSpace);
    }
    case Builtin::Eof: {
      // The keyboard never ends.
      const int n = IntArg(rt, b_, 0);
      const dos::DeviceKind device = rt.m.files.device(n);
      if (device == dos::DeviceKind::Keyboard || device == dos::DeviceKind::Console) return 0;
      // True is -1 in BASIC, all bits set, so that the bitwise NOT turns it into 0.
      return rt.m.files.eof(n) ? -1 : 0;
    }
    case Builtin::Lof: return static_cast<int32_t>(rt.m.files.lof(IntArg(rt, b_, 0)));
    case Builtin::Loc: return static_cast<int32_t>(rt.m.files.loc(IntArg(rt, b_, 0)));
    case Builtin::SeekFn: return static_cast<int32_t>(rt.m.files.seek(IntArg(rt, b_, 0)));
    case Builtin::FreeFile: return rt.m.files.free_file();
    // Without a second argument the first dimension is meant.
    case Builtin::Lbound: return b_.array.get(rt)->lbound(IntArg(rt, b_, 1, 1));
    case Builtin::Ubound: return b_.array.get(rt)->ubound(IntArg(rt, b_, 1, 1));
    case Builtin::Err: return rt.err;
    case Builtin::Erl: return rt.erl;
    case Builtin::Unavailable: Unavailable(rt, b_);
    default: throw dos::Error(dos::kTypeMismatch);
  }
}

BuiltinFloat::BuiltinFloat(Kind k, BuiltinArgs b) : ExprNode(k), b_(std::move(b)) {
  for (const ExprNodePtr& a : b_.args)
    if (a && a->calls) calls = true;
}

// Cases that return deliver their value directly; those that set r and break share the range check
// at the end.
double BuiltinFloat::dval(Runtime& rt) const {
  std::string buf;
  double r;
  switch (b_.fn) {
    case Builtin::Val: return basic::Val(StrArg(rt, b_, 0, buf));
    case Builtin::Cvs: return Cvs(StrArg(rt, b_, 0, buf));
    case Builtin::Cvd: return Cvd(StrArg(rt, b_, 0, buf));
    case Builtin::Cvsmbf: return Cvsmbf(StrArg(rt, b_, 0, buf));
    case Builtin::Cvdmbf: return Cvdmbf(StrArg(rt, b_, 0, buf));
    case Builtin::Abs: return std::fabs(NumArg(rt, b_, 0));
    case Builtin::Int: return IntFloor(NumArg(rt, b_, 0));
    case Builtin::Fix: return Fix(NumArg(rt, b_, 0));
    case Builtin::Sqr: r = Sqr(NumArg(rt, b_, 0)); break;
    case Builtin::Sin: r = Sin(NumArg(rt, b_, 0)); break;
    case Builtin::Cos: r = Cos(NumArg(rt, b_, 0)); break;
    case Builtin::Tan: r = Tan(NumArg(rt, b_, 0)); break;
    case Builtin::Atn: r = Atn(NumArg(rt, b_, 0)); break;
    case Builtin::Exp: r = Exp(NumArg(rt, b_, 0)); break;
    case Builtin::Log: r = Log(NumArg(rt, b_, 0)); break;
    // RND without an argument is a separate call, as there is no number to fetch.
    case Builtin::Rnd: return Has(b_, 0) ? rt.random.rnd(NumArg(rt, b_, 0)) : rt.random.rnd();
    case Builtin::Timer: return CheckSingle(rt.timer());
    case Builtin::Unavailable: Unavailable(rt, b_);
    default: throw dos::Error(dos::kTypeMismatch);
  }
  // The result is checked against the node's own kind: EXP(100) is about 2.7E+43, which fits a
  // DOUBLE but not a SINGLE.
  return kind == Kind::Single ? CheckSingle(r) : CheckDouble(r);
}

BuiltinString::BuiltinString(BuiltinArgs b) : ExprNode(Kind::String), b_(std::move(b)) {
  for (const ExprNodePtr& a : b_.args)
    if (a && a->calls) calls = true;
}

// The result may view buf, an argument's storage or rt.command, so it holds only until that
// changes. The local string a is scratch and dies on return; anything made from it has to end up
// in buf.
std::string_view BuiltinString::sval(Runtime& rt, std::string& buf) const {
  std::string a;
  switch (b_.fn) {
    case Builtin::Chr: buf.assign(1, Chr(IntArg(rt, b_, 0))); return buf;
    // The value arrives as a double and no longer shows its width, so a flag tells Hex whether the
    // argument was an INTEGER.
    case Builtin::Hex: buf = Hex(NumArg(rt, b_, 0), b_.args[0]->kind == Kind::Integer); return buf;
    case Builtin::Oct: buf = Oct(NumArg(rt, b_, 0), b_.args[0]->kind == Kind::Integer); return buf;
    case Builtin::Lcase: buf = basic::LCase(StrArg(rt, b_, 0, a)); return buf;
    case Builtin::Ucase: buf = basic::UCase(StrArg(rt, b_, 0, a)); return buf;
    case Builtin::Left: {
      std::string_view s = StrArg(rt, b_, 0, buf);
      // In LEFT$(A$, F%(1)) the function may assign to A$, and the result must come from the old
      // text. The copy is skipped when the text is already in buf, which also avoids assigning buf
      // from itself.
      if (b_.args[1]->calls && s.data() != buf.data()) {
        buf.assign(s);
        s = buf;
      }
      return Left(s, IntArg(rt, b_, 1));
    }
    case Builtin::Right: {
      std::string_view s = StrArg(rt, b_, 0, buf);
      if (b_.args[1]->calls && s.data() != buf.data()) {
        buf.assign(s);
        s = buf;
      }
      return Right(s, IntArg(rt, b_, 1));
    }
    case Builtin::Mid: {
      std::string_view s = StrArg(rt, b_, 0, buf);
      // Either of the two later arguments can disturb the text, and the length may be missing.
      bool later_calls = b_.args[1]->calls || (Has(b_, 2) && b_.args[2]->calls);
      if (later_calls && s.data() != buf.data()) {
        buf.assign(s);
        s = buf;
      }
      double start = IntArg(rt, b_, 1);
      // An omitted length reads as 0, so Has tells it from a real 0: MID$(S$, 2) takes the rest,
      // MID$(S$, 2, 0) nothing.
      return Mid(s, start, IntArg(rt, b_, 2), Has(b_, 2));
    }
    case Builtin::Ltrim: {
      std::string_view s = StrArg(rt, b_, 0, buf);
      size_t i = s.find_first_not_of(' ');
      return i == std::string_view::npos ? std::string_view() : s.substr(i);
    }
    case Builtin::Rtrim: {
      std::string_view s = StrArg(rt, b_, 0, buf);
      size_t i = s.find_last_not_of(' ');
      // The position found is that of the last character to keep, hence the + 1: for "AB  " it is
      // 1 and two characters remain.
      return i == std::string_view::npos ? std::string_view() : s.substr(0, i + 1);
    }
    case Builtin::Space: buf = Space(IntArg(rt, b_, 0)); return buf;
    case Builtin::StringFn: {
      double n = IntArg(rt, b_, 0);
      // The second argument is either a string or a character code, and its kind selects the
      // overload.
      if (b_.args[1]->kind == Kind::String)
        buf = StringOf(n, StrArg(rt, b_, 1, a));
      else
        buf = StringOf(n, IntArg(rt, b_, 1));
      return buf;
    }
    case Builtin::Str: buf = basic::StrS(NumArg(rt, b_, 0), NumKindOf(b_.args[0]->kind)); return buf;
    case Builtin::Mki: buf = Mki(NumArg(rt, b_, 0)); return buf;
    case Builtin::Mkl: buf = Mkl(NumArg(rt, b_, 0)); return buf;
    case Builtin::Mks: buf = Mks(NumArg(rt, b_, 0)); return buf;
    case Builtin::Mkd: buf = Mkd(NumArg(rt, b_, 0)); return buf;
    case Builtin::Mksmbf: buf = Mksmbf(NumArg(rt, b_, 0)); return buf;
    case Builtin::Mkdmbf: buf = Mkdmbf(NumArg(rt, b_, 0)); return buf;
    // The screen is presented before each poll, so a loop waiting on INKEY$ shows what it has
    // drawn.
    case Builtin::Inkey: rt.m.present(); buf = rt.keys.inkey(); return buf;
    case Builtin::InputStr: buf = InputChars(rt, IntArg(rt, b_, 0), b_); return buf;
    case Builtin::Date: buf = rt.m.clock.date_text(); return buf;
    case Builtin::Time: buf = rt.m.clock.time_text(); return buf;
    case Builtin::Command: return rt.command;
    case Builtin::Environ: {
      // ENVIRON$("NAME") gives the value, ENVIRON$(n) the n-th "NAME=value" string.
      if (b_.args[0]->kind == Kind::String || b_.args[0]->kind == Kind::Fixed) {
        std::string name_buf;
        buf = rt.m.environment_value(StrArg(rt, b_, 0, name_buf));
        return buf;
      }
      int n = IntArg(rt, b_, 0);
      if (n < 1 || n > 255) throw dos::Error(dos::kIllegalFunctionCall);
      // A number past the last entry gives "" and no error: with 10 entries, 10 reads
      // environment[9] and 11 is empty.
      buf = size_t(n) <= rt.m.environment.size() ? rt.m.environment[n - 1] : std::string();
      return buf;
    }
    case Builtin::Unavailable: Unavailable(rt, b_);
    default: throw dos::Error(dos::kTypeMismatch);
  }
}

ExprNodePtr MakeBuiltin(Kind result, BuiltinArgs b) {
  // A Fixed result also gets a string node, whose own kind is String. Integral kinds are tested
  // next, so what reaches the last line is floating point.
  if (result == Kind::String || result == Kind::Fixed) return std::make_unique<BuiltinString>(std::move(b));
  if (IsIntegral(result)) return std::make_unique<BuiltinInt>(result, std::move(b));
  return std::make_unique<BuiltinFloat>(result, std::move(b));
}

}  // namespace qbasic::run
