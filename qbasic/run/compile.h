// Turns the front end's program model into the executable form: expressions into typed
// nodes, variables into places, statements into instructions (one per statement, so the
// model's pcs stay valid).
#pragma once

#include <vector>

#include "basic/numbers.h"
#include "dos/error_codes.h"
#include "qbasic/front/ast.h"
#include "qbasic/run/call.h"
#include "qbasic/run/node.h"
#include "qbasic/run/places.h"
#include "qbasic/run/runtime.h"

namespace qbasic::run {

// The error of statements and functions this machine does not have (ports, graphics...).
inline constexpr int kFeatureUnavailable = dos::kAdvancedFeatureUnavailable;

// A program model the run time cannot execute (a front-end fault, never bad user input).
struct ModelError {
  explicit ModelError(std::string w, uint32_t l = 0) : what(std::move(w)), line(l) {}
  std::string what;
  uint32_t line;
};

class Compiler {
 public:
  Compiler(Runtime& rt, Proc& proc) : rt(rt), proc(proc) {}

  ExprNodePtr expr(const front::Expr& e);
  // An expression converted to `kind` (a numeric kind or String).
  ExprNodePtr expr_as(const front::Expr& e, Kind kind);
  ExprNodePtr convert(ExprNodePtr e, front::TypeRef to);
  // The storage a Var expression names.
  PlacePtr place(const front::Expr& e);
  // A load of a place as an expression of its kind.
  ExprNodePtr load(PlacePtr p, uint32_t fixed_len);
  ArrayRef array(const front::Expr& e);
  // Operand i when it is written, converted to `kind`; null when it is left out.
  ExprNodePtr optional(const std::vector<front::Expr>& args, size_t i, Kind kind);
  static bool given(const std::vector<front::Expr>& args, size_t i) {
    return i < args.size() && args[i].kind != front::ExprKind::Omitted;
  }
  std::vector<CallArg> call_args(const std::vector<front::Expr>& args, Proc& target);

  const front::Variable& variable(front::Scope scope, uint32_t slot) const;
  // A variable slot of the running procedure's scope as a place (FOR's hidden variables).
  PlacePtr slot_place(front::Scope scope, uint32_t slot);

  Runtime& rt;
  Proc& proc;
};

Kind KindOf(front::TypeRef t);
basic::NumKind NumKindOf(Kind k);

// One instruction for a statement (defined by the statement groups).
InstrPtr CompileStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileDataStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileControlStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileProgramStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileErrorStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileScreenStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileInputStatement(Compiler& c, const front::Stmt& s);
InstrPtr CompileFileStatement(Compiler& c, const front::Stmt& s);

// Compiles every procedure of the runtime's program.
void CompileProgram(Runtime& rt);

// Stores a number into a place of numeric kind, converting as assignment does.
void StoreInto(Runtime& rt, const Place& p, double v);
// Assigns a string to a place of String or STRING * n kind.
void AssignString(Runtime& rt, const Place& p, std::string_view v);

}  // namespace qbasic::run
