// Statements: each kind's operands resolved and given the types the run time expects;
// declarations (DIM, SHARED, STATIC, COMMON, CONST) entered into the scopes and turned
// into Dim or Nop statements.
#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

namespace {

bool IsScalarValue(const Expr& e) {
  return e.kind != ExprKind::WholeArray && (e.type.IsNumeric() || e.type.IsString());
}

}  // namespace

void Resolver::ResolveStmt(uint32_t pc) {
  Stmt& s = p_.procs[proc_].code[pc];
  auto& a = s.args;
  auto each_integer = [&](size_t from) {
    for (size_t i = from; i < a.size(); ++i) {
      ResolveExpr(a[i]);
      ToInteger(a[i]);
    }
  };
  auto string_arg = [&](size_t i) {
    if (i >= a.size() || a[i].kind == ExprKind::Omitted) return;
    ResolveExpr(a[i]);
    RequireString(a[i]);
  };
  switch (s.kind) {
    case StmtKind::Nop:
    case StmtKind::Jump:
    case StmtKind::Gosub:
    case StmtKind::Return:
    case StmtKind::ExitProc:
    case StmtKind::End:
    case StmtKind::Stop:
    case StmtKind::System:
    case StmtKind::OnErrorGoto:
    case StmtKind::Resume:
    case StmtKind::TimerCtl:
    case StmtKind::KeyLine:
    case StmtKind::Beep:
    case StmtKind::Restore:
    case StmtKind::Unavailable:
      return;

    case StmtKind::Let: {
      Expr& target = s.vars[0];
      Expr& value = a[0];
      if (target.kind == ExprKind::Name && IsHiddenName(target.text)) {
        ResolveExpr(value);
        if (!IsScalarValue(value)) Fail(value, "Type mismatch");
        TypeRef t = value.type.IsString() ? TypeRef::String() : value.type;
        VarEntry h = Hidden(target.text, t);
        target.kind = ExprKind::Var;
        target.scope = h.scope;
        target.slot = h.slot;
        target.type = h.type;
        return;
      }
      ResolveLvalue(target);
      ResolveExpr(value);
      AssignConvert(value, target.type);
      return;
    }
    case StmtKind::MidSet:
      ResolveLvalue(s.vars[0]);
      RequireString(s.vars[0]);
      ResolveExpr(a[0]);
      ToInteger(a[0]);
      if (a[1].kind != ExprKind::Omitted) {
        ResolveExpr(a[1]);
        ToInteger(a[1]);
      }
      string_arg(2);
      return;
    case StmtKind::Lset:
    case StmtKind::Rset:
      ResolveLvalue(s.vars[0]);
      if (s.kind == StmtKind::Lset && s.vars[0].type.base == BaseType::Record && !a.empty()) {
        // LSET record = record copies bytes between two record variables.
        ResolveLvalue(a[0]);
        if (a[0].type.base != BaseType::Record) Fail(a[0], "Type mismatch");
        return;
      }
      RequireString(s.vars[0]);
      string_arg(0);
      return;
    case StmtKind::Swap: {
      ResolveLvalue(s.vars[0]);
      ResolveLvalue(s.vars[1]);
      TypeRef x = s.vars[0].type;
      TypeRef y = s.vars[1].type;
      bool same = x == y || (x.IsString() && y.IsString());
      if (!same) Fail(s.vars[1], "Type mismatch");
      return;
    }
    case StmtKind::Erase:
      for (Expr& v : s.vars) ResolveArrayRef(v);
      return;
    case StmtKind::Read:
      for (Expr& v : s.vars) {
        ResolveLvalue(v);
        if (!IsScalarValue(v)) Fail(v, "Type mismatch");
      }
      return;
    case StmtKind::DefSeg:
      if (!a.empty()) {
        ResolveExpr(a[0]);
        ToLong(a[0]);
      }
      return;
    case StmtKind::Poke:
      ResolveExpr(a[0]);
      ToLong(a[0]);
      ResolveExpr(a[1]);
      ToInteger(a[1]);
      return;
    case StmtKind::JumpIfFalse:
    case StmtKind::JumpIfTrue:
      ResolveExpr(a[0]);
      RequireNumeric(a[0]);
      return;
    case StmtKind::ForInit:
      ResolveFor(s, pc);
      return;
    case StmtKind::ForNext: {
      ResolveLvalue(s.vars[0]);
      const Stmt& init = p_.procs[proc_].code[s.index];
      s.aux_slots[0] = init.aux_slots[0];
      s.aux_slots[1] = init.aux_slots[1];
      return;
    }
    case StmtKind::OnGoto:
    case StmtKind::OnGosub:
    case StmtKind::Error:
    case StmtKind::OnKey:
    case StmtKind::KeyCtl:
    case StmtKind::Locate:
    case StmtKind::Color:
    case StmtKind::Cls:
    case StmtKind::ViewPrint:
    case StmtKind::Screen:
    case StmtKind::Pcopy:
    case StmtKind::Close:
    case StmtKind::Clear:
      each_integer(0);
      return;
    case StmtKind::OnTimer:
    case StmtKind::Sleep:
      for (Expr& x : a) {
        ResolveExpr(x);
        ToLong(x);
      }
      return;
    case StmtKind::Randomize:
      for (Expr& x : a) {
        ResolveExpr(x);
        ConvertTo(x, TypeRef::Double());
      }
      return;
    case StmtKind::KeySet:
      ResolveExpr(a[0]);
      ToInteger(a[0]);
      string_arg(1);
      return;
    case StmtKind::Call:
      ResolveCall(s);
      return;
    case StmtKind::Run:
    case StmtKind::Chain:
    case StmtKind::Shell:
    case StmtKind::Kill:
    case StmtKind::Files:
    case StmtKind::MkDir:
    case StmtKind::RmDir:
    case StmtKind::ChDir:
    case StmtKind::Play:
    case StmtKind::Name:
      for (size_t i = 0; i < a.size(); ++i) string_arg(i);
      return;
    case StmtKind::Sound:
      ResolveExpr(a[0]);
      ToInteger(a[0]);
      ResolveExpr(a[1]);
      ConvertTo(a[1], TypeRef::Single());
      return;
    case StmtKind::Width:
      if (s.aux == 2) {
        ResolveExpr(a[0]);
        if (a[0].type.IsNumeric()) ToInteger(a[0]);
        else RequireString(a[0]);
        ResolveExpr(a[1]);
        ToInteger(a[1]);
        return;
      }
      each_integer(0);
      return;
    case StmtKind::Print:
      ResolvePrint(s);
      return;
    case StmtKind::Write:
      if (a[0].kind != ExprKind::Omitted) {
        ResolveExpr(a[0]);
        ToInteger(a[0]);
      }
      for (size_t i = 1; i < a.size(); ++i) {
        ResolveExpr(a[i]);
        if (!IsScalarValue(a[i])) Fail(a[i], "Type mismatch");
      }
      return;
    case StmtKind::Input:
    case StmtKind::LineInput:
      if (!a.empty()) {
        ResolveExpr(a[0]);
        ToInteger(a[0]);
      }
      for (Expr& v : s.vars) {
        ResolveLvalue(v);
        if (s.kind == StmtKind::LineInput) RequireString(v);
        else if (!IsScalarValue(v)) Fail(v, "Type mismatch");
      }
      return;
    case StmtKind::Open:
    case StmtKind::Get:
    case StmtKind::Put:
    case StmtKind::Field:
    case StmtKind::Seek:
      ResolveFileArgs(s);
      return;
    case StmtKind::DeclDim:
      ResolveDim(s);
      return;
    case StmtKind::DeclShared:
    case StmtKind::DeclStatic:
    case StmtKind::DeclCommon:
      ResolveDeclList(s);
      return;
    case StmtKind::DeclConst:
      ResolveConst(s);
      return;
    case StmtKind::Dim:
      return;
  }
}

void Resolver::ResolveFor(Stmt& s, uint32_t) {
  Expr& var = s.vars[0];
  ResolveLvalue(var);
  if (!var.type.IsNumeric()) Fail(var, "Type mismatch");
  for (Expr& x : s.args) {
    ResolveExpr(x);
    ConvertTo(x, var.type);
  }
  for (int i = 0; i < 2; ++i) {
    Variable v;
    v.name = i == 0 ? "(FOR limit)" : "(FOR step)";
    v.type = var.type;
    v.hidden = true;
    v.line = s.line;
    s.aux_slots[i] = NewVariable(LocalScope(), std::move(v));
  }
}

void Resolver::ResolvePrint(Stmt& s) {
  if (!s.args.empty()) {
    ResolveExpr(s.args[0]);
    ToInteger(s.args[0]);
  }
  for (PrintItem& item : s.items) {
    switch (item.kind) {
      case PrintItemKind::Comma:
        break;
      case PrintItemKind::Value:
        ResolveExpr(item.expr);
        if (!IsScalarValue(item.expr)) Fail(item.expr, "Type mismatch");
        break;
      case PrintItemKind::Tab:
      case PrintItemKind::Spc:
        ResolveExpr(item.expr);
        ToInteger(item.expr);
        break;
      case PrintItemKind::Using:
        ResolveExpr(item.expr);
        RequireString(item.expr);
        break;
    }
  }
}

void Resolver::ResolveFileArgs(Stmt& s) {
  auto& a = s.args;
  switch (s.kind) {
    case StmtKind::Open:
      ResolveExpr(a[0]);
      RequireString(a[0]);
      ResolveExpr(a[1]);
      ToInteger(a[1]);
      if (a[2].kind != ExprKind::Omitted) {
        ResolveExpr(a[2]);
        ToInteger(a[2]);
      }
      if (a.size() > 3) {
        ResolveExpr(a[3]);
        RequireString(a[3]);
      }
      return;
    case StmtKind::Get:
    case StmtKind::Put:
      ResolveExpr(a[0]);
      ToInteger(a[0]);
      if (a[1].kind != ExprKind::Omitted) {
        ResolveExpr(a[1]);
        ToLong(a[1]);
      }
      for (Expr& v : s.vars) ResolveLvalue(v);
      return;
    case StmtKind::Field:
      for (Expr& x : a) {
        ResolveExpr(x);
        ToInteger(x);
      }
      for (Expr& v : s.vars) {
        ResolveLvalue(v);
        RequireString(v);
      }
      return;
    case StmtKind::Seek:
      ResolveExpr(a[0]);
      ToInteger(a[0]);
      ResolveExpr(a[1]);
      ToLong(a[1]);
      return;
    default:
      return;
  }
}

void Resolver::ResolveCall(Stmt& s) {
  const std::string key = NameKey(s.text);
  const ProcInfo* info = FindProc(key);
  Expr at;
  at.line = s.line;
  at.col = s.col;
  if (info != nullptr && info->kind == ProcKind::Sub && info->external && !info->defined) {
    // A routine from another language's library: the call is an error when it runs.
    for (Expr& x : s.args) ResolveExpr(x);
    s.kind = StmtKind::Unavailable;
    s.aux = 1;
    s.args.clear();
    return;
  }
  if (info == nullptr || info->kind != ProcKind::Sub || !info->defined)
    Fail(at, "Subprogram not defined");
  s.index = info->proc;
  ResolveCallArgs(*info, s.args, at);
  s.text.clear();
}

void Resolver::ResolveDim(Stmt& s) {
  DeclRecord& rec = u_.decls[s.index];
  const bool redim = s.aux == 1;
  std::vector<Expr> arrays;
  for (DeclVar& v : rec.vars) {
    TypeRef t = TypeOfAs(v.as, v.name.type);
    bool as_decl = v.as.kind != AsClause::Kind::None;
    SymbolTable& table = proc_ == 0 ? module_ : local_;
    Scope scope = LocalScope();
    if (!v.array) {
      Declare(table, scope, v.name, false, t, as_decl, rec.shared);
      continue;
    }
    std::optional<VarEntry> existing;
    if (redim) existing = Lookup(v.name, true);
    VarEntry entry = existing ? *existing : Declare(table, scope, v.name, true, t, as_decl, rec.shared);
    Variable& var = VariableAt(entry.scope, entry.slot);
    if (!redim && var.auto_dim) Fail(v.name, "Array already dimensioned");
    if (redim && existing && !(entry.type == t) && as_decl) Fail(v.name, "Duplicate definition");
    size_t dims = v.name.args.size() / 2;
    if (dims > kMaxDims) Fail(v.name, "Too many dimensions");
    if (dims == 0) continue;  // DIM a(): declared, allocated later
    if (var.dims == 0) {
      var.dims = static_cast<uint8_t>(dims);
    } else if (var.dims != dims) {
      Fail(v.name, "Wrong number of dimensions");
    }
    Expr w;
    w.kind = ExprKind::WholeArray;
    w.scope = entry.scope;
    w.slot = entry.slot;
    w.type = entry.type;
    w.line = v.name.line;
    w.col = v.name.col;
    for (Expr& b : v.name.args) {
      ResolveExpr(b);
      ToInteger(b);
      w.args.push_back(std::move(b));
    }
    arrays.push_back(std::move(w));
  }
  if (arrays.empty()) {
    s.kind = StmtKind::Nop;
    s.aux = 0;
  } else {
    s.kind = StmtKind::Dim;
    s.vars = std::move(arrays);
  }
}

void Resolver::ResolveDeclList(Stmt& s) {
  DeclRecord& rec = u_.decls[s.index];
  for (DeclVar& v : rec.vars) {
    TypeRef t = TypeOfAs(v.as, v.name.type);
    bool as_decl = v.as.kind != AsClause::Kind::None;
    const std::string key = NameKey(v.name.text);
    switch (s.kind) {
      case StmtKind::DeclCommon: {
        VarEntry e = Declare(module_, Scope::Global, v.name, v.array, t, as_decl, rec.shared);
        if (e.scope == Scope::Global) p_.common.push_back(e.slot);
        break;
      }
      case StmtKind::DeclStatic: {
        VarEntry e = Declare(local_, Scope::Local, v.name, v.array, t, as_decl, false);
        if (e.scope == Scope::Local) VariableAt(Scope::Local, e.slot).is_static = true;
        break;
      }
      case StmtKind::DeclShared: {
        VarEntry g;
        if (VarEntry* found = Find(module_, v.name, v.array, false)) {
          g = *found;
          if (as_decl && !(g.type == t)) Fail(v.name, "Duplicate definition");
        } else {
          g = Declare(module_, Scope::Global, v.name, v.array, t, as_decl, false);
        }
        auto& list = (v.array ? local_.arrays : local_.scalars)[key];
        for (const VarEntry& e : list)
          if (e.as_declared || e.type == g.type) Fail(v.name, "Duplicate definition");
        VarEntry alias = g;
        alias.as_declared = as_decl || g.as_declared;
        list.push_back(alias);
        break;
      }
      default:
        break;
    }
  }
  s.kind = StmtKind::Nop;
}

void Resolver::ResolveConst(Stmt& s) {
  Expr& name = s.vars[0];
  Expr value = s.args[0];
  ResolveExpr(value);
  if (!FoldConstant(value)) Fail(value, "Invalid constant");
  if (HasSuffix(name.text)) ConvertTo(value, name.type);
  const std::string key = NameKey(name.text);
  SymbolTable& table = proc_ == 0 ? module_ : local_;
  if (table.consts.count(key) != 0 || table.scalars.count(key) != 0)
    Fail(name, "Duplicate definition");
  value.parenthesised = true;
  table.consts.emplace(key, std::move(value));
  s.kind = StmtKind::Nop;
  s.vars.clear();
  s.args.clear();
}

}  // namespace qbasic::front
