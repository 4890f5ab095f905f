// The readable listing of a Program (see dump.h for the notation).
#include "qbasic/front/dump.h"

#include <cstdio>

namespace qbasic::front {

namespace {

// Turns a Program into text by walking its procedures, their statements and the expression trees
// under them. Dump heads a procedure with its kind and name and hands over to DumpProcedure, which
// prefixes each statement's index and calls DumpStmt; operands then pass through Args and
// DumpExpr, which call each other for nested arguments. Nothing is cached or changed. The
// procedure index travels down the whole way because a local slot means nothing without it. A
// variable slot or callee index that is out of range prints with "?" instead of being read.
const char* OpText(Op op) {
  switch (op) {
    case Op::Neg: return "-";
    // Unary operators are joined directly to their operand, so NOT brings its own space: "NOT g:c"
    // beside "-g:b".
    case Op::Not: return "NOT ";
    case Op::Pow: return "^";
    case Op::Mul: return "*";
    case Op::Div: return "/";
    case Op::IntDiv: return "\\";
    case Op::Mod: return "MOD";
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Eq: return "=";
    case Op::Ne: return "<>";
    case Op::Lt: return "<";
    case Op::Gt: return ">";
    case Op::Le: return "<=";
    case Op::Ge: return ">=";
    case Op::And: return "AND";
    case Op::Or: return "OR";
    case Op::Xor: return "XOR";
    case Op::Eqv: return "EQV";
    case Op::Imp: return "IMP";
  }
  return "?";
}

// Writes enough digits for the value to be read back exactly, then the type sign. 17 significant
// digits identify a double and 9 a float, so a Single is printed again with 9: the Single nearest
// 0.1 shows as 0.100000001! rather than 0.10000000149011612!.
std::string Number(double v, BaseType t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  std::string s = buf;
  if (t == BaseType::Single) {
    std::snprintf(buf, sizeof buf, "%.9g", v);
    s = buf;
  }
  switch (t) {
    case BaseType::Integer: return s + "%";
    case BaseType::Long: return s + "&";
    case BaseType::Single: return s + "!";
    case BaseType::Double: return s + "#";
    default: return s;
  }
}

// Finds the variable behind a slot, or null when the slot or the procedure is out of range. For a
// global, proc is ignored. The pointer leads into p, so it lasts no longer than p and its vectors
// stay as they are.
const Variable* VariableOf(const Program& p, uint32_t proc, Scope scope, uint32_t slot) {
  if (scope == Scope::Global) return slot < p.globals.size() ? &p.globals[slot] : nullptr;
  if (proc >= p.procs.size() || slot >= p.procs[proc].locals.size()) return nullptr;
  return &p.procs[proc].locals[slot];
}

// A slot with no variable behind it still gives a usable name: local slot 7 prints as "l:?7".
// Every scope other than Global gets the "l:" prefix.
std::string VarName(const Program& p, uint32_t proc, Scope scope, uint32_t slot) {
  const Variable* v = VariableOf(p, proc, scope, slot);
  std::string s = scope == Scope::Global ? "g:" : "l:";
  s += v ? v->name : "?" + std::to_string(slot);
  return s;
}

// The member path a byte offset names inside a record type.
std::string MemberPath(const Program& p, TypeRef base, uint32_t offset, TypeRef want) {
  std::string out;
  // Each turn goes one record deeper. If pos is a record member at offset 4 and its own member y
  // is at 2, offset 6 first matches pos, leaving 2, and then y, giving ".pos.y". For a Record
  // type, extent is the index into p.types.
  while (base.base == BaseType::Record && base.extent < p.types.size()) {
    const RecordType& rt = p.types[base.extent];
    const Member* hit = nullptr;
    // A member of size 0 counts as one byte wide, so that it can still be matched at its own
    // offset. The scan does not stop at a hit, so the last match wins.
    for (const Member& m : rt.members)
      if (offset >= m.offset && offset < m.offset + (m.size ? m.size : 1)) hit = &m;
    // An offset that falls in no member ends the walk, and the path found so far is returned.
    if (hit == nullptr) break;
    out += "." + hit->name;
    offset -= hit->offset;
    base = hit->type;
    // Offset 0 fits both a nested record and its first member. The wanted type decides: stop here
    // if it is this member's type, otherwise go on into the record.
    if (offset == 0 && base == want) break;
  }
  return out;
}

// Joins the dumped arguments with ", "; an empty list gives an empty string, so callers add the
// parentheses or spaces themselves.
std::string Args(const Program& p, uint32_t proc, const std::vector<Expr>& args) {
  std::string s;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) s += ", ";
    s += DumpExpr(p, proc, args[i]);
  }
  return s;
}

}  // namespace

// Recurses through e.args with proc unchanged, even below a call to another procedure, because the
// arguments name slots of the procedure that contains the call. Unary and Convert nodes must have
// one operand and Binary nodes two, as these are read without looking at the size.
std::string DumpExpr(const Program& p, uint32_t proc, const Expr& e) {
  // The prefix for how an argument is passed. It stays empty for Value, and literals, omitted
  // arguments and operator nodes print without it whatever their pass mode.
  std::string pass;
  switch (e.pass) {
    case ArgPass::Value: break;
    case ArgPass::Ref: pass = "&"; break;
    case ArgPass::CopyBack: pass = "&&"; break;
    case ArgPass::Array: pass = "[]"; break;
  }
  switch (e.kind) {
    case ExprKind::Omitted: return "_";
    case ExprKind::Literal:
      if (e.type.IsString()) return "\"" + e.text + "\"";
      return Number(e.number, e.type.base);
    case ExprKind::Var: {
      std::string s = pass + VarName(p, proc, e.scope, e.slot);
      // Subscripts go before the member path, to give g:index(l:i).name.
      if (!e.args.empty()) s += "(" + Args(p, proc, e.args) + ")";
      // A path is added only for a record variable from which something smaller is taken. When the
      // expression has the variable's own type at offset 0 it means the whole record, and the name
      // alone says so.
      if (const Variable* v = VariableOf(p, proc, e.scope, e.slot);
          v && v->type.base == BaseType::Record && !(v->type == e.type && e.offset == 0))
        s += MemberPath(p, v->type, e.offset, e.type);
      return s;
    }
    case ExprKind::WholeArray:
      return pass + VarName(p, proc, e.scope, e.slot) + "(" + Args(p, proc, e.args) + ")";
    case ExprKind::Unary: return std::string(OpText(e.op)) + DumpExpr(p, proc, e.args[0]);
    case ExprKind::Binary:
      return "(" + DumpExpr(p, proc, e.args[0]) + " " + OpText(e.op) + " " +
             DumpExpr(p, proc, e.args[1]) + ")";
    case ExprKind::Convert: {
      // Whatever is not Integer, Long or Single falls through to "dbl".
      const char* f = e.type.base == BaseType::Integer ? "int"
                      : e.type.base == BaseType::Long  ? "lng"
                      : e.type.base == BaseType::Single ? "sng"
                                                        : "dbl";
      return pass + f + "(" + DumpExpr(p, proc, e.args[0]) + ")";
    }
    case ExprKind::Builtin: {
      std::string name(BuiltinName(e.fn));
      // Unavailable is one value shared by different functions, so the name to print comes from
      // the node's text.
      if (e.fn == Builtin::Unavailable) name = e.text;
      if (e.args.empty()) return pass + name;
      return pass + name + "(" + Args(p, proc, e.args) + ")";
    }
    case ExprKind::CallFunction:
    case ExprKind::CallDefFn: {
      // e.proc is the procedure being called, while proc remains the caller, in whose terms the
      // arguments are printed.
      std::string name = e.proc < p.procs.size() ? p.procs[e.proc].name : "?";
      return pass + name + "(" + Args(p, proc, e.args) + ")";
    }
    case ExprKind::Name: return "?" + e.text;
  }
  return "?";
}

// DumpStmt starts its line with this tag, so changing a spelling here changes the listing and
// whatever compares against it.
const char* StmtKindName(StmtKind kind) {
  switch (kind) {
    case StmtKind::Nop: return "NOP";
    case StmtKind::Let: return "LET";
    case StmtKind::MidSet: return "MID$=";
    case StmtKind::Lset: return "LSET";
    case StmtKind::Rset: return "RSET";
    case StmtKind::Swap: return "SWAP";
    case StmtKind::Dim: return "DIM";
    case StmtKind::Erase: return "ERASE";
    case StmtKind::Read: return "READ";
    case StmtKind::Restore: return "RESTORE";
    case StmtKind::DefSeg: return "DEFSEG";
    case StmtKind::Poke: return "POKE";
    case StmtKind::Jump: return "JUMP";
    case StmtKind::JumpIfFalse: return "JUMPF";
    case StmtKind::JumpIfTrue: return "JUMPT";
    case StmtKind::ForInit: return "FOR";
    case StmtKind::ForNext: return "NEXT";
    case StmtKind::Gosub: return "GOSUB";
    case StmtKind::Return: return "RETURN";
    case StmtKind::OnGoto: return "ONGOTO";
    case StmtKind::OnGosub: return "ONGOSUB";
    case StmtKind::Call: return "CALL";
    case StmtKind::ExitProc: return "EXITPROC";
    case StmtKind::End: return "END";
    case StmtKind::Stop: return "STOP";
    case StmtKind::System: return "SYSTEM";
    case StmtKind::Run: return "RUN";
    case StmtKind::Chain: return "CHAIN";
    case StmtKind::Shell: return "SHELL";
    case StmtKind::Sleep: return "SLEEP";
    case StmtKind::Randomize: return "RANDOMIZE";
    case StmtKind::Clear: return "CLEAR";
    case StmtKind::OnErrorGoto: return "ONERROR";
    case StmtKind::Resume: return "RESUME";
    case StmtKind::Error: return "ERROR";
    case StmtKind::OnTimer: return "ONTIMER";
    case StmtKind::OnKey: return "ONKEY";
    case StmtKind::TimerCtl: return "TIMER";
    case StmtKind::KeyCtl: return "KEY()";
    case StmtKind::KeyLine: return "KEYLINE";
    case StmtKind::KeySet: return "KEYSET";
    case StmtKind::Print: return "PRINT";
    case StmtKind::Write: return "WRITE";
    case StmtKind::Input: return "INPUT";
    case StmtKind::LineInput: return "LINEINPUT";
    case StmtKind::Locate: return "LOCATE";
    case StmtKind::Color: return "COLOR";
    case StmtKind::Cls: return "CLS";
    case StmtKind::ViewPrint: return "VIEWPRINT";
    case StmtKind::Width: return "WIDTH";
    case StmtKind::Screen: return "SCREEN";
    case StmtKind::Pcopy: return "PCOPY";
    case StmtKind::Beep: return "BEEP";
    case StmtKind::Sound: return "SOUND";
    case StmtKind::Play: return "PLAY";
    case StmtKind::Open: return "OPEN";
    case StmtKind::Close: return "CLOSE";
    case StmtKind::Get: return "GET";
    case StmtKind::Put: return "PUT";
    case StmtKind::Field: return "FIELD";
    case StmtKind::Seek: return "SEEK";
    case StmtKind::Kill: return "KILL";
    case StmtKind::Name: return "NAME";
    case StmtKind::Files: return "FILES";
    case StmtKind::MkDir: return "MKDIR";
    case StmtKind::RmDir: return "RMDIR";
    case StmtKind::ChDir: return "CHDIR";
    case StmtKind::Unavailable: return "UNAVAILABLE";
    case StmtKind::DeclDim: return "DECL-DIM";
    case StmtKind::DeclShared: return "DECL-SHARED";
    case StmtKind::DeclStatic: return "DECL-STATIC";
    case StmtKind::DeclCommon: return "DECL-COMMON";
    case StmtKind::DeclConst: return "DECL-CONST";
  }
  return "?";
}

std::string DumpStmt(const Program& p, uint32_t proc, const Stmt& s) {
  std::string out = StmtKindName(s.kind);
  // aux appears after a slash when it is not zero, so "KIND/2" means aux is 2 and a bare kind
  // means 0.
  if (s.aux != 0) out += "/" + std::to_string(s.aux);
  if (s.kind == StmtKind::Call && s.index < p.procs.size()) out += " " + p.procs[s.index].name;
  if (s.kind == StmtKind::Restore) out += " data " + std::to_string(s.index);
  if (!s.vars.empty()) out += " " + Args(p, proc, s.vars);
  // The "=" is written only between two non-empty lists, as in "LET g:x% = 5%"; a statement with
  // just one of them prints its operands plainly.
  if (!s.vars.empty() && !s.args.empty()) out += " =";
  if (!s.args.empty()) out += " " + Args(p, proc, s.args);
  for (const PrintItem& item : s.items) {
    switch (item.kind) {
      case PrintItemKind::Value: out += " " + DumpExpr(p, proc, item.expr); break;
      case PrintItemKind::Comma: out += " ,"; break;
      case PrintItemKind::Tab: out += " TAB(" + DumpExpr(p, proc, item.expr) + ")"; break;
      case PrintItemKind::Spc: out += " SPC(" + DumpExpr(p, proc, item.expr) + ")"; break;
      case PrintItemKind::Using: out += " USING " + DumpExpr(p, proc, item.expr) + ";"; break;
    }
  }
  // A trailing ";" marks a PRINT whose kNewline flag is clear, so the two forms can be told apart
  // in the listing.
  if (s.kind == StmtKind::Print && !(s.flags & kNewline)) out += " ;";
  if (!s.text.empty()) out += " \"" + s.text + "\"";
  // Negative means no target. Zero must be printed, since it is the index of a procedure's first
  // statement.
  if (s.target >= 0) out += " -> " + std::to_string(s.target);
  if (!s.targets.empty()) {
    out += " ->";
    for (int32_t t : s.targets) out += " " + std::to_string(t);
  }
  return out;
}

std::string DumpProcedure(const Program& p, uint32_t proc) {
  std::string out;
  // proc must be a valid index here, as it is used without a range check; Dump meets this by
  // looping over p.procs.
  const Procedure& P = p.procs[proc];
  // The number printed is the index in P.code, which is what "-> pc" targets refer to.
  for (size_t pc = 0; pc < P.code.size(); ++pc)
    out += std::to_string(pc) + ": " + DumpStmt(p, proc, P.code[pc]) + "\n";
  return out;
}

std::string Dump(const Program& p) {
  std::string out;
  for (uint32_t i = 0; i < p.procs.size(); ++i) {
    const Procedure& P = p.procs[i];
    // Kinds other than Module, Sub and Function are headed "DEF".
    const char* kind = P.kind == ProcKind::Module ? "MODULE"
                       : P.kind == ProcKind::Sub  ? "SUB"
                       : P.kind == ProcKind::Function ? "FUNCTION"
                                                      : "DEF";
    // The space belongs to the name, so a procedure without one gets a heading with no trailing
    // blank.
    out += std::string(kind) + (P.name.empty() ? "" : " " + P.name) + "\n";
    out += DumpProcedure(p, i);
  }
  return out;
}

}  // namespace qbasic::front
