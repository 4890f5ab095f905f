// The resolver's driver: TYPE layouts, procedure headers, the walk over every
// procedure's statements, and label targets.
#include "qbasic/front/resolver.h"

#include <algorithm>
#include <cmath>

#include "qbasic/front/compact.h"
#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

std::string NameKey(std::string_view name) {
  std::string s = UpperName(name);
  if (HasSuffix(s)) s.pop_back();
  return s;
}

bool HasSuffix(std::string_view name) {
  if (name.empty()) return false;
  char c = name.back();
  return c == '%' || c == '&' || c == '!' || c == '#' || c == '$';
}

bool IsHiddenName(std::string_view name) { return !name.empty() && name[0] == kHiddenPrefix; }

void Resolver::Fail(uint32_t line, uint32_t col, std::string message) const {
  throw ResolveError{Diagnostic{line, col, std::move(message)}};
}

TypeRef Resolver::TypeOfAs(const AsClause& as, TypeRef implied) {
  using K = AsClause::Kind;
  switch (as.kind) {
    case K::None: return implied;
    case K::Integer: return TypeRef::Integer();
    case K::Long: return TypeRef::Long();
    case K::Single: return TypeRef::Single();
    case K::Double: return TypeRef::Double();
    case K::String: return TypeRef::String();
    case K::Any: return implied;
    case K::Fixed: {
      Expr len = as.length;
      ResolveExpr(len);
      if (!FoldConstant(len) || !len.type.IsNumeric()) Fail(len, "Invalid constant");
      if (len.number < 1 || len.number > 32767) Fail(len, "Illegal number");
      return TypeRef::Fixed(static_cast<uint32_t>(len.number));
    }
    case K::User: {
      auto it = types_.find(UpperName(as.type_name));
      if (it == types_.end()) Fail(as.line, as.col, "TYPE not defined");
      return TypeRef::Record(it->second);
    }
  }
  return implied;
}

void Resolver::ResolveTypes() {
  for (size_t i = 0; i < u_.types.size(); ++i) {
    const TypeBlock& tb = u_.types[i];
    RecordType rt;
    rt.name = tb.name;
    rt.line = tb.line;
    try {
      for (const TypeBlock::Field& f : tb.fields) {
        if (f.as.kind == AsClause::Kind::String) Fail(f.as.line, f.as.col, "Expected: *");
        if (f.as.kind == AsClause::Kind::None || f.as.kind == AsClause::Kind::Any)
          Fail(f.line, f.col, "Syntax error");
        Member m;
        m.name = f.name;
        m.type = TypeOfAs(f.as, TypeRef::Single());
        m.offset = rt.size;
        m.size = ByteSize(p_, m.type);
        rt.size += m.size;
        rt.members.push_back(std::move(m));
      }
    } catch (const ResolveError& e) {
      u_.diagnostics.push_back(e.diagnostic);
    }
    p_.types.push_back(std::move(rt));
    types_[UpperName(tb.name)] = static_cast<uint32_t>(i);
  }
}

void Resolver::ResolveHeaders() {
  for (const ProcHeader& h : u_.headers) {
    try {
      ProcInfo info;
      info.proc = h.proc;
      info.kind = h.kind;
      info.type = h.type;
      info.defined = !h.declare_only;
      info.external = !h.alias.empty();
      for (const DeclVar& v : h.params) {
        ProcInfo::Param prm;
        prm.type = TypeOfAs(v.as, v.name.type);
        prm.array = v.array;
        prm.any = v.as.kind == AsClause::Kind::Any;
        info.params.push_back(prm);
      }
      std::string key = NameKey(h.name);
      auto& table = h.kind == ProcKind::DefFn ? deffns_ : procs_;
      auto it = table.find(key);
      if (it != table.end()) {
        ProcInfo& old = it->second;
        bool kind_differs = old.kind != info.kind;
        if (kind_differs || (old.defined && info.defined)) Fail(h.line, h.col, "Duplicate definition");
        if (old.params.size() != info.params.size()) Fail(h.line, h.col, "Argument-count mismatch");
        if (info.defined) old = info;
      } else {
        table.emplace(key, info);
      }
    } catch (const ResolveError& e) {
      u_.diagnostics.push_back(e.diagnostic);
    }
  }
}

void Resolver::ResolveProcedure(uint32_t proc) {
  proc_ = proc;
  local_ = SymbolTable{};
  if (proc != 0) {
    const ProcHeader* header = nullptr;
    for (const ProcHeader& h : u_.headers)
      if (!h.declare_only && h.proc == proc) header = &h;
    if (header != nullptr) {
      try {
        for (const DeclVar& v : header->params) {
          TypeRef t = TypeOfAs(v.as, v.name.type);
          bool as_decl = v.as.kind != AsClause::Kind::None && v.as.kind != AsClause::Kind::Any;
          SymbolTable& table = local_;
          auto& list = v.array ? table.arrays[NameKey(v.name.text)] : table.scalars[NameKey(v.name.text)];
          // k$ and k% are two variables; a name declared AS a type is the only one.
          for (const VarEntry& other : list)
            if (as_decl || other.as_declared || other.type == t) Fail(v.name, "Duplicate definition");
          VarEntry e = Declare(local_, Scope::Local, v.name, v.array, t, as_decl, false);
          p_.procs[proc].locals[e.slot].is_param = true;
        }
      } catch (const ResolveError& e) {
        u_.diagnostics.push_back(e.diagnostic);
      }
      Procedure& Q = p_.procs[proc];
      Q.param_count = static_cast<uint32_t>(Q.locals.size());
      if (Q.kind == ProcKind::Function || Q.kind == ProcKind::DefFn) {
        Q.result = header->type;
        Variable r;
        r.name = Q.name;
        r.type = Q.result;
        r.hidden = true;
        r.line = Q.line;
        Q.result_slot = static_cast<int32_t>(NewVariable(Scope::Local, r));
      }
    }
  }
  for (uint32_t pc = 0; pc < p_.procs[proc].code.size(); ++pc) {
    try {
      ResolveStmt(pc);
    } catch (const ResolveError& e) {
      u_.diagnostics.push_back(e.diagnostic);
      p_.procs[proc].code[pc].kind = StmtKind::Nop;
    }
  }
  Procedure& Q = p_.procs[proc];
  if (Q.is_static)
    for (Variable& v : Q.locals)
      if (!v.is_param) v.is_static = true;
}

void Resolver::ResolveLabels() {
  std::unordered_map<std::string, const LabelDef*> defs;
  for (const LabelDef& d : u_.labels) defs.emplace(d.key, &d);
  for (const LabelUse& use : u_.label_uses) {
    auto it = defs.find(use.key);
    const LabelDef* d = it == defs.end() ? nullptr : it->second;
    bool ok = d != nullptr;
    if (ok && use.kind == LabelUse::Kind::Jump) ok = d->proc == use.proc;
    if (ok && use.kind == LabelUse::Kind::Module) ok = d->proc == 0;
    if (!ok) {
      u_.diagnostics.push_back({use.line, use.col, "Label not defined"});
      continue;
    }
    Stmt& s = p_.procs[use.proc].code[use.pc];
    if (use.kind == LabelUse::Kind::Restore) {
      s.index = d->data_index;
      continue;
    }
    int32_t target = static_cast<int32_t>(d->pc);
    if (use.slot < 0) {
      s.target = target;
    } else if (static_cast<size_t>(use.slot) < s.targets.size()) {
      s.targets[static_cast<size_t>(use.slot)] = target;
    }
  }
}

void Resolver::Run() {
  // Module-level CONSTs are known everywhere, also in TYPE blocks' lengths and in code
  // above them.
  proc_ = 0;
  for (Stmt& s : p_.procs[0].code) {
    if (s.kind != StmtKind::DeclConst) continue;
    try {
      ResolveConst(s);
    } catch (const ResolveError& e) {
      u_.diagnostics.push_back(e.diagnostic);
      s.kind = StmtKind::Nop;
    }
  }
  ResolveTypes();
  ResolveHeaders();
  for (uint32_t proc = 0; proc < p_.procs.size(); ++proc) ResolveProcedure(proc);
  ResolveLabels();
}

void Resolve(ParsedUnit& unit) {
  Resolver r(unit);
  try {
    r.Run();
  } catch (const ResolveError& e) {
    unit.diagnostics.push_back(e.diagnostic);
  }
  if (unit.diagnostics.empty()) RemoveNops(unit.program);
  std::stable_sort(unit.diagnostics.begin(), unit.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) {
                     return a.line != b.line ? a.line < b.line : a.col < b.col;
                   });
}

}  // namespace qbasic::front
