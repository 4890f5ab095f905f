// Scopes: which variable a name reaches. A name and its type suffix (or the DEF range's
// type) pick an implicit variable; a name declared AS a type is that one variable under
// its plain name and any matching suffix. Procedures see their own variables, then the
// module's SHARED ones; DEF FN bodies see the module's variables.
#include <optional>

#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

namespace {

// Does a name written with a suffix of type `suffix` denote a variable declared AS
// `declared`?
bool SuffixMatches(TypeRef suffix, TypeRef declared) {
  if (suffix.base == BaseType::String) return declared.IsString();
  return suffix.base == declared.base;
}

}  // namespace

uint32_t Resolver::NewVariable(Scope scope, Variable v) {
  auto& list = scope == Scope::Global ? p_.globals : p_.procs[proc_].locals;
  list.push_back(std::move(v));
  return static_cast<uint32_t>(list.size() - 1);
}

Variable& Resolver::VariableAt(Scope scope, uint32_t slot) {
  return scope == Scope::Global ? p_.globals[slot] : p_.procs[proc_].locals[slot];
}

VarEntry* Resolver::Find(SymbolTable& table, const Expr& name, bool array, bool shared_only) {
  auto& map = array ? table.arrays : table.scalars;
  auto it = map.find(NameKey(name.text));
  if (it == map.end()) return nullptr;
  bool explicit_suffix = HasSuffix(name.text);
  for (VarEntry& e : it->second) {
    if (shared_only && !e.shared) continue;
    if (e.as_declared) {
      if (!explicit_suffix || SuffixMatches(name.type, e.type)) return &e;
      Fail(name, "Duplicate definition");
    }
  }
  for (VarEntry& e : it->second) {
    if (shared_only && !e.shared) continue;
    if (!e.as_declared && e.type == name.type) return &e;
  }
  return nullptr;
}

VarEntry Resolver::Declare(SymbolTable& table, Scope scope, const Expr& name, bool array,
                           TypeRef type, bool as_declared, bool shared) {
  const std::string key = NameKey(name.text);
  if (key.size() > 2 && key[0] == 'F' && key[1] == 'N') Fail(name, "Cannot start with `FN'");
  auto& list = (array ? table.arrays : table.scalars)[key];
  if (as_declared) {
    // STATIC u() AS T, then DIM u(1 TO n) AS T: the same array, given its bounds.
    if (array && list.size() == 1 && list[0].as_declared && list[0].type == type) {
      if (shared) list[0].shared = true;
      return list[0];
    }
    if (!list.empty()) Fail(name, "Duplicate definition");
  } else {
    for (VarEntry& e : list) {
      if (e.as_declared) {
        if (HasSuffix(name.text) && !SuffixMatches(type, e.type)) Fail(name, "Duplicate definition");
        if (shared) e.shared = true;
        return e;
      }
    }
    for (VarEntry& e : list) {
      if (e.type == type) {
        if (shared) e.shared = true;
        return e;
      }
    }
  }
  Variable v;
  v.name = name.text;
  v.type = type;
  v.is_array = array;
  v.line = name.line;
  VarEntry e;
  e.type = type;
  e.scope = scope;
  e.slot = NewVariable(scope, std::move(v));
  e.as_declared = as_declared;
  e.shared = shared;
  list.push_back(e);
  return e;
}

std::optional<VarEntry> Resolver::Lookup(const Expr& name, bool array) {
  if (proc_ == 0) {
    if (VarEntry* e = Find(module_, name, array, false)) return *e;
  } else if (p_.procs[proc_].kind == ProcKind::DefFn) {
    if (VarEntry* e = Find(local_, name, array, false)) return *e;
    if (VarEntry* g = Find(module_, name, array, false)) return *g;
  } else {
    if (VarEntry* e = Find(local_, name, array, false)) return *e;
    if (VarEntry* g = Find(module_, name, array, true)) return *g;
  }
  return std::nullopt;
}

VarEntry Resolver::Reference(const Expr& name, bool array, uint32_t dims) {
  if (dims > kMaxDims) Fail(name, "Too many dimensions");
  std::optional<VarEntry> found = Lookup(name, array);
  VarEntry entry;
  bool created = false;
  if (found) {
    entry = *found;
  } else {
    entry = Declare(ImplicitTable(), ImplicitScope(), name, array, name.type, false, false);
    created = true;
  }
  if (array) {
    Variable& v = VariableAt(entry.scope, entry.slot);
    if (created) v.auto_dim = true;
    if (v.dims == 0) {
      v.dims = static_cast<uint8_t>(dims);
    } else if (dims != 0 && v.dims != dims) {
      Fail(name, "Wrong number of dimensions");
    }
  }
  return entry;
}

const Expr* Resolver::FindConst(const std::string& key) {
  if (proc_ != 0) {
    auto it = local_.consts.find(key);
    if (it != local_.consts.end()) return &it->second;
  }
  auto it = module_.consts.find(key);
  return it == module_.consts.end() ? nullptr : &it->second;
}

const ProcInfo* Resolver::FindProc(const std::string& key) const {
  auto it = procs_.find(key);
  return it == procs_.end() ? nullptr : &it->second;
}

VarEntry Resolver::Hidden(const std::string& name, TypeRef type) {
  SymbolTable& table = LocalTable();
  auto it = table.hidden.find(name);
  if (it != table.hidden.end()) return it->second;
  Variable v;
  v.name = "(SELECT)";
  v.type = type;
  v.hidden = true;
  VarEntry e;
  e.type = type;
  e.scope = LocalScope();
  e.slot = NewVariable(e.scope, std::move(v));
  table.hidden.emplace(name, e);
  return e;
}

}  // namespace qbasic::front
