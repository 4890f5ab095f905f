// The program model's invariants, checked statement by statement and expression by
// expression.
#include "qbasic/front/validate.h"

namespace qbasic::front {

namespace {

// Walks a Program procedure by procedure and collects mismatches as text instead of stopping at
// the first. Run sets proc_ and pc_ as it goes; Problem stamps both into its messages, and Var and
// Statement use proc_ to pick the locals and code to check against. Statement checks the fields
// its kind uses and then hands the operands to Expression, which recurses; calls made by
// statements and by expressions meet in Arguments. The Program is held by reference and only read,
// so it must outlive the Validator.
class Validator {
 public:
  explicit Validator(const Program& p) : p_(p) {}

  // Good for one run per object, because the problem list is moved out at the end.
  std::vector<std::string> Run() {
    for (uint32_t i = 0; i < p_.procs.size(); ++i) {
      proc_ = i;
      const Procedure& P = p_.procs[i];
      // Index 0 is reserved for module code: handler targets are checked against procedure 0, and
      // calls to index 0 are refused.
      if (i == 0 && P.kind != ProcKind::Module) Problem("procs[0] is not module code");
      if (i != 0 && P.kind == ProcKind::Module) Problem("module code after procs[0]");
      // back() on an empty vector is undefined, so the remaining checks of this procedure are
      // skipped.
      if (P.code.empty()) {
        Problem("empty code");
        continue;
      }
      StmtKind last = P.code.back().kind;
      // Execution must not run off the end of the code, so module code has to finish with End and
      // any other procedure with ExitProc.
      if (i == 0 ? last != StmtKind::End : last != StmtKind::ExitProc) Problem("code does not end");
      // Parameters are the first param_count locals; Arguments relies on this when it pairs
      // argument i with locals[i].
      if (P.param_count > P.locals.size()) Problem("param_count beyond locals");
      if (P.result_slot >= 0 && static_cast<size_t>(P.result_slot) >= P.locals.size())
        Problem("result slot out of range");
      for (pc_ = 0; pc_ < P.code.size(); ++pc_) Statement(P.code[pc_]);
    }
    for (const RecordType& rt : p_.types) {
      // Members must be packed in order without gaps: sizes 2, 4 and 8 need offsets 0, 2 and 6 and
      // a record size of 14.
      uint32_t offset = 0;
      for (const Member& m : rt.members) {
        if (m.offset != offset) Problem("member " + m.name + " offset");
        offset += m.size;
      }
      if (offset != rt.size) Problem("record " + rt.name + " size");
    }
    return std::move(problems_);
  }

 private:
  void Problem(const std::string& what) {
    problems_.push_back("proc " + std::to_string(proc_) + " pc " + std::to_string(pc_) + ": " + what);
  }

  // The procedure is passed in because some targets lie in module code whichever procedure holds
  // the statement. A target equal to the code size is already out of range.
  void Pc(int32_t target, uint32_t proc) {
    if (target < 0 || static_cast<size_t>(target) >= p_.procs[proc].code.size())
      Problem("target " + std::to_string(target) + " out of range");
  }

  // Returns null after reporting a slot out of range, so callers must test the result. A local
  // slot in module code is reported too, but its variable is still returned so that further checks
  // can run.
  const Variable* Var(Scope scope, uint32_t slot) {
    const auto& list = scope == Scope::Global ? p_.globals : p_.procs[proc_].locals;
    if (slot >= list.size()) {
      Problem("slot " + std::to_string(slot) + " out of range");
      return nullptr;
    }
    if (scope == Scope::Local && proc_ == 0) Problem("local slot in module code");
    return &list[slot];
  }

  // extent has two meanings: for a Record it is an index into types, for a Fixed string it is the
  // length.
  void Type(TypeRef t) {
    if (t.base == BaseType::Record && t.extent >= p_.types.size()) Problem("record type out of range");
    if (t.base == BaseType::Fixed && t.extent == 0) Problem("STRING * 0");
  }

  void Expression(const Expr& e) {
    Type(e.type);
    switch (e.kind) {
      case ExprKind::Name: Problem("unresolved name " + e.text); return;
      case ExprKind::Omitted:
      case ExprKind::Literal:
        return;
      case ExprKind::Var: {
        const Variable* v = Var(e.scope, e.slot);
        if (v == nullptr) return;
        // Both sides are bool, so this catches a scalar with subscripts as well as an array
        // without any.
        if (v->is_array != !e.args.empty()) Problem("subscripts do not match " + v->name);
        // A dims of 0 leaves the number of dimensions open, so any subscript count passes.
        if (v->is_array && v->dims != 0 && v->dims != e.args.size()) Problem("dimensions of " + v->name);
        for (const Expr& a : e.args) {
          Expression(a);
          // Subscripts must already be converted: a LONG is reported here just like a SINGLE.
          if (a.type.base != BaseType::Integer) Problem("subscript not INTEGER");
        }
        // At offset 0 the expression must have the variable's own type. Record variables are
        // exempt because their first member also sits at offset 0 and has a type of its own;
        // string expressions are exempt as well.
        if (e.offset == 0 && !e.type.IsString() && !(e.type == v->type) && v->type.base != BaseType::Record)
          Problem("variable type differs from " + v->name);
        if (e.offset != 0 && v->type.base != BaseType::Record) Problem("offset into a non-record");
        return;
      }
      case ExprKind::WholeArray: {
        const Variable* v = Var(e.scope, e.slot);
        if (v != nullptr && !v->is_array) Problem("whole array of a scalar " + v->name);
        for (const Expr& a : e.args) Expression(a);
        return;
      }
      case ExprKind::Unary:
        Expression(e.args[0]);
        if (!e.args[0].type.IsNumeric()) Problem("unary operand not numeric");
        // A number that is not integral passes the test above and is caught only here.
        if (e.op == Op::Not && !e.args[0].type.IsIntegral()) Problem("NOT operand not integral");
        return;
      case ExprKind::Binary: {
        Expression(e.args[0]);
        Expression(e.args[1]);
        TypeRef a = e.args[0].type;
        TypeRef b = e.args[1].type;
        // Two strings need not have the same base, so they return before the comparison below.
        // Numbers get no such freedom: both sides must have been brought to one base by Convert
        // nodes.
        if (a.IsString() || b.IsString()) {
          if (!(a.IsString() && b.IsString())) Problem("string with number");
          return;
        }
        if (a.base != b.base) Problem("operand types differ");
        return;
      }
      case ExprKind::Convert:
        Expression(e.args[0]);
        if (!e.type.IsNumeric() || !e.args[0].type.IsNumeric()) Problem("conversion not numeric");
        if (e.args[0].type.base == e.type.base) Problem("conversion to the same type");
        return;
      case ExprKind::Builtin:
        for (const Expr& a : e.args)
          if (a.kind == ExprKind::WholeArray) {
            // A whole array is looked up directly instead of going through Expression, so only its
            // slot and its being an array are checked.
            const Variable* v = Var(a.scope, a.slot);
            if (v != nullptr && !v->is_array) Problem("whole array of a scalar");
          } else {
            Expression(a);
          }
        return;
      case ExprKind::CallFunction:
      case ExprKind::CallDefFn: {
        // Returns at once because the lookup of the callee below needs a valid index.
        if (e.proc == 0 || e.proc >= p_.procs.size()) {
          Problem("call of procedure out of range");
          return;
        }
        const Procedure& callee = p_.procs[e.proc];
        ProcKind want = e.kind == ExprKind::CallFunction ? ProcKind::Function : ProcKind::DefFn;
        if (callee.kind != want) Problem("call of the wrong procedure kind");
        Arguments(callee, e.args);
        return;
      }
    }
  }

  void Arguments(const Procedure& callee, const std::vector<Expr>& args) {
    // A wrong count is reported, but the arguments that are there still get checked.
    if (args.size() != callee.param_count) Problem("argument count");
    for (size_t i = 0; i < args.size(); ++i) {
      const Expr& a = args[i];
      if (a.kind == ExprKind::WholeArray) {
        const Variable* v = Var(a.scope, a.slot);
        if (v != nullptr && !v->is_array) Problem("whole array of a scalar");
      } else {
        Expression(a);
      }
      // An argument beyond the callee's locals has no parameter to compare with; its own
      // expression has been checked by now.
      if (i >= callee.locals.size()) continue;
      const Variable& prm = callee.locals[i];
      switch (a.pass) {
        case ArgPass::Array:
          if (a.kind != ExprKind::WholeArray || !prm.is_array) Problem("array argument");
          break;
        case ArgPass::Ref:
        case ArgPass::CopyBack:
          // Both modes need a place to write back to, so a literal or a computed value has to be
          // passed by Value.
          if (a.kind != ExprKind::Var) Problem("reference to a non-variable");
          break;
        case ArgPass::Value:
          if (a.kind == ExprKind::WholeArray) Problem("array by value");
          // For a numeric parameter the base must match exactly, so a SINGLE given to an INTEGER
          // parameter needs a Convert node around it.
          if (prm.type.IsNumeric() && a.type.base != prm.type.base) Problem("value not converted");
          break;
      }
    }
  }

  // Cases that break go on to the operand walk at the end; cases that return skip it.
  void Statement(const Stmt& s) {
    switch (s.kind) {
      case StmtKind::Nop:
      case StmtKind::DeclDim:
      case StmtKind::DeclShared:
      case StmtKind::DeclStatic:
      case StmtKind::DeclCommon:
      case StmtKind::DeclConst:
        Problem(std::string("parser-only statement kind ") + std::to_string(static_cast<int>(s.kind)));
        return;
      case StmtKind::Call:
        if (s.index == 0 || s.index >= p_.procs.size() || p_.procs[s.index].kind != ProcKind::Sub)
          Problem("CALL of a non-SUB");
        else
          Arguments(p_.procs[s.index], s.args);
        // Arguments has already visited s.args, so going on to the walk below would report their
        // problems twice.
        return;
      case StmtKind::Jump:
      case StmtKind::Gosub:
        Pc(s.target, proc_);
        break;
      case StmtKind::JumpIfFalse:
      case StmtKind::JumpIfTrue:
        Pc(s.target, proc_);
        if (s.args.size() != 1 || !s.args[0].type.IsNumeric()) Problem("condition");
        break;
      case StmtKind::ForInit:
      case StmtKind::ForNext:
        Pc(s.target, proc_);
        if (s.vars.size() != 1) Problem("FOR variable");
        for (uint32_t slot : s.aux_slots) {
          // The limit and step live in hidden variables of the running frame, which are globals in
          // module code and locals elsewhere.
          const Variable* v = Var(proc_ == 0 ? Scope::Global : Scope::Local, slot);
          if (v && !v->hidden) Problem("FOR limit / step not hidden");
        }
        if (s.kind == StmtKind::ForNext) {
          const auto& code = p_.procs[proc_].code;
          // index must be the pc of the matching ForInit in the same procedure.
          if (s.index >= code.size() || code[s.index].kind != StmtKind::ForInit)
            Problem("NEXT without its FOR");
        }
        if (s.kind == StmtKind::ForInit && s.args.size() != 3) Problem("FOR operands");
        break;
      case StmtKind::Return:
        // A negative target is accepted here, whereas Jump and Gosub report it.
        if (s.target >= 0) Pc(s.target, proc_);
        break;
      case StmtKind::OnGoto:
      case StmtKind::OnGosub:
        for (int32_t t : s.targets) Pc(t, proc_);
        break;
      case StmtKind::OnErrorGoto:
        // Handler targets are pcs of module code, even when the statement stands inside a SUB.
        if (s.target >= 0) Pc(s.target, 0);
        break;
      case StmtKind::OnTimer:
      case StmtKind::OnKey:
        Pc(s.target, 0);
        break;
      case StmtKind::Resume:
        // target is checked only when aux is 2; with other values it is not looked at.
        if (s.aux == 2) Pc(s.target, 0);
        break;
      case StmtKind::Run:
        if (s.aux == 1) Pc(s.target, 0);
        break;
      case StmtKind::Restore:
        // An index equal to the size is allowed: with 3 items, 3 means nothing is left to read,
        // and only 4 is reported.
        if (s.index > p_.data.size()) Problem("RESTORE beyond DATA");
        break;
      case StmtKind::Let:
        // The checks below index vars[0] and args[0], so a malformed LET returns here.
        if (s.vars.size() != 1 || s.args.size() != 1) {
          Problem("LET operands");
          return;
        }
        if (s.vars[0].type.IsString() != s.args[0].type.IsString()) Problem("LET string / number");
        if (s.vars[0].type.IsNumeric() && s.vars[0].type.base != s.args[0].type.base)
          Problem("LET value not converted");
        break;
      default:
        break;
    }
    for (const Expr& e : s.args) Expression(e);
    for (const Expr& e : s.vars) Expression(e);
    for (const PrintItem& item : s.items)
      if (item.kind != PrintItemKind::Comma) Expression(item.expr);
  }

  const Program& p_;
  std::vector<std::string> problems_;
  uint32_t proc_ = 0;
  size_t pc_ = 0;
};

}  // namespace

std::vector<std::string> ValidateProgram(const Program& program) { return Validator(program).Run(); }

}  // namespace qbasic::front
