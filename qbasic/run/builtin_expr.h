// Built-in function calls in expressions (string, numeric, machine, file, array and error
// functions), one node kind per result form, dispatching on the function id.
#pragma once

#include <vector>

#include "qbasic/front/builtins.h"
#include "qbasic/run/node.h"
#include "qbasic/run/places.h"

namespace qbasic::run {

struct BuiltinArgs {
  front::Builtin fn{};
  std::vector<ExprNodePtr> args;   // null for an omitted argument
  ArrayRef array;              // LBOUND / UBOUND
  std::string text;            // Unavailable: the function's name
  bool external = false;       // Unavailable: a FUNCTION outside the program
};

class BuiltinInt : public IntExpr {
 public:
  BuiltinInt(Kind k, BuiltinArgs b);
  int32_t ival(Runtime& rt) const override;

 private:
  BuiltinArgs b_;
};

class BuiltinFloat : public ExprNode {
 public:
  BuiltinFloat(Kind k, BuiltinArgs b);
  double dval(Runtime& rt) const override;

 private:
  BuiltinArgs b_;
};

class BuiltinString : public ExprNode {
 public:
  explicit BuiltinString(BuiltinArgs b);
  std::string_view sval(Runtime& rt, std::string& buf) const override;

 private:
  BuiltinArgs b_;
};

// Builds the node for a built-in with its compiled arguments.
ExprNodePtr MakeBuiltin(Kind result, BuiltinArgs b);

// COMMAND$ as a started program sees it: leading blanks removed, a-z upper-cased.
std::string CommandText(std::string_view command_line);

}  // namespace qbasic::run
