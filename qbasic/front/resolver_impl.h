// The resolver's internal state, shared by the files that resolve names, expressions,
// built-ins, statements and constants. Not part of the front end's interface.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qbasic/front/parser.h"

namespace qbasic::front {

// The most dimensions an array may have.
inline constexpr uint32_t kMaxDims = 60;

// Thrown inside the resolver to abandon the current statement.
struct ResolveError {
  Diagnostic diagnostic;
};

// One variable a name can reach from a scope.
struct VarEntry {
  TypeRef type;
  Scope scope = Scope::Global;
  uint32_t slot = 0;
  bool as_declared = false;  // declared with AS: the plain name and any matching suffix
  bool shared = false;       // module variable visible in every procedure
};

// The names one scope defines: variables (scalars and arrays apart), constants and the
// compiler's temporaries. Keys are upper-case names without the type suffix.
struct SymbolTable {
  std::unordered_map<std::string, std::vector<VarEntry>> scalars;
  std::unordered_map<std::string, std::vector<VarEntry>> arrays;
  std::unordered_map<std::string, Expr> consts;
  std::unordered_map<std::string, VarEntry> hidden;
};

// A procedure as calls see it.
struct ProcInfo {
  uint32_t proc = 0;
  ProcKind kind = ProcKind::Sub;
  TypeRef type;                       // FUNCTION / DEF FN result
  struct Param {
    TypeRef type;
    bool array = false;
    bool any = false;                 // AS ANY (DECLARE only)
  };
  std::vector<Param> params;
  bool defined = false;
  bool external = false;              // declared with ALIAS: a routine outside the program
};

class Resolver {
 public:
  Resolver(ParsedUnit& unit) : u_(unit), p_(unit.program) {}
  void Run();

  // ---- driver (resolver.cpp)
  void ResolveTypes();
  void ResolveHeaders();
  void ResolveProcedure(uint32_t proc);
  void ResolveLabels();
  TypeRef TypeOfAs(const AsClause& as, TypeRef implied);
  [[noreturn]] void Fail(uint32_t line, uint32_t col, std::string message) const;
  [[noreturn]] void Fail(const Expr& at, std::string message) const {
    Fail(at.line, at.col, std::move(message));
  }

  // ---- scopes (resolve_scope.cpp)
  // The entry a reference reaches, creating an implicit variable when none exists.
  VarEntry Reference(const Expr& name, bool array, uint32_t dims);
  // A declaration (DIM, SHARED, STATIC, COMMON, parameter) of `name` with `type`.
  VarEntry Declare(SymbolTable& table, Scope scope, const Expr& name, bool array,
                   TypeRef type, bool as_declared, bool shared);
  // The entry a name reaches without creating one.
  std::optional<VarEntry> Lookup(const Expr& name, bool array);
  VarEntry* Find(SymbolTable& table, const Expr& name, bool array, bool shared_only);
  uint32_t NewVariable(Scope scope, Variable v);
  Variable& VariableAt(Scope scope, uint32_t slot);
  SymbolTable& LocalTable() { return proc_ == 0 ? module_ : local_; }
  Scope LocalScope() const { return proc_ == 0 ? Scope::Global : Scope::Local; }
  // Where implicit variables of the current procedure go.
  Scope ImplicitScope() const {
    return (proc_ == 0 || p_.procs[proc_].kind == ProcKind::DefFn) ? Scope::Global : Scope::Local;
  }
  SymbolTable& ImplicitTable() { return ImplicitScope() == Scope::Global ? module_ : local_; }
  const Expr* FindConst(const std::string& key);
  const ProcInfo* FindProc(const std::string& key) const;
  // A compiler temporary of the running procedure, created on first use.
  VarEntry Hidden(const std::string& name, TypeRef type);

  // ---- expressions (resolve_expr.cpp)
  void ResolveExpr(Expr& e);
  void ResolveLvalue(Expr& e);          // a variable, array element or member
  void ResolveName(Expr& e, bool lvalue);
  void ResolveArrayRef(Expr& e);        // WholeArray
  void ResolveMembers(Expr& e, const std::string& path);
  void ResolveCallArgs(const ProcInfo& info, std::vector<Expr>& args, const Expr& at);
  void ResolveUnary(Expr& e);
  void ResolveBinary(Expr& e);
  // Converts e to `to` (numbers to numbers, strings stay strings); Type mismatch else.
  void ConvertTo(Expr& e, TypeRef to);
  void RequireNumeric(Expr& e);
  void RequireString(Expr& e);
  void ToInteger(Expr& e) { ConvertTo(e, TypeRef::Integer()); }
  void ToLong(Expr& e) { ConvertTo(e, TypeRef::Long()); }
  // Value of an expression assigned to a target of type `to`.
  void AssignConvert(Expr& value, TypeRef to);

  // ---- built-ins (resolve_builtin.cpp)
  void ResolveBuiltin(Expr& e);

  // ---- constants (const_eval.cpp)
  // Folds a resolved expression of literals into one literal; false if it is not
  // constant.
  bool FoldConstant(Expr& e);

  // ---- statements (resolve_stmt.cpp)
  void ResolveStmt(uint32_t pc);
  void ResolveDim(Stmt& s);
  void ResolveDeclList(Stmt& s);
  void ResolveConst(Stmt& s);
  void ResolveCall(Stmt& s);
  void ResolveFor(Stmt& s, uint32_t pc);
  void ResolvePrint(Stmt& s);
  void ResolveFileArgs(Stmt& s);

  ParsedUnit& u_;
  Program& p_;
  SymbolTable module_;
  SymbolTable local_;             // the procedure being resolved (not module code)
  uint32_t proc_ = 0;
  std::unordered_map<std::string, ProcInfo> procs_;     // SUB / FUNCTION by name
  std::unordered_map<std::string, ProcInfo> deffns_;    // DEF FN by name
  std::unordered_map<std::string, uint32_t> types_;     // TYPE name -> index
};

// Upper-case name without a type suffix.
std::string NameKey(std::string_view name);
bool HasSuffix(std::string_view name);
bool IsHiddenName(std::string_view name);

}  // namespace qbasic::front
