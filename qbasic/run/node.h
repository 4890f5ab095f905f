// The executable form of a program: expression nodes that evaluate with a static type
// (INTEGER / LONG as int32, SINGLE / DOUBLE as double, strings as views), places that
// give the storage of a variable, element or member, and one instruction per statement
// of the program model. Built once per run from the front end's model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qbasic/run/value.h"

namespace qbasic::run {

class Runtime;
class Array;

// A compiled expression (built from the front end's front::Expr). kind is Integer, Long,
// Single, Double or String (STRING * n values are String). Integer and Long nodes
// implement ival, Single and Double nodes dval, String nodes sval; dval of an integral
// node is its ival.
class ExprNode {
 public:
  explicit ExprNode(Kind k) : kind(k) {}
  virtual ~ExprNode() = default;
  ExprNode(const ExprNode&) = delete;
  ExprNode& operator=(const ExprNode&) = delete;

  virtual int32_t ival(Runtime& rt) const;
  virtual double dval(Runtime& rt) const;
  // The value as a view into storage or into `buf`; valid until either changes.
  virtual std::string_view sval(Runtime& rt, std::string& buf) const;

  // Any numeric value as a double.
  double number(Runtime& rt) const { return IsIntegral(kind) ? ival(rt) : dval(rt); }

  Kind kind;
  bool calls = false;  // evaluating it may run user code (which may change variables)
};

using ExprNodePtr = std::unique_ptr<ExprNode>;

class IntExpr : public ExprNode {
 public:
  using ExprNode::ExprNode;
  double dval(Runtime& rt) const override { return ival(rt); }
};

// Storage of a variable, an array element or a record member. kind is the stored kind
// (Fixed and Record included); size the byte size (not for String).
class Place {
 public:
  Place(Kind k, uint32_t sz) : kind(k), size(sz) {}
  virtual ~Place() = default;
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  // Bytes of a number, STRING * n or record.
  virtual uint8_t* bytes(Runtime& rt) const = 0;
  // A variable-length string.
  virtual std::string* str(Runtime& rt) const = 0;
  // The array this place is an element of (lent while a call holds a reference), or null.
  virtual Array* array(Runtime&) const { return nullptr; }

  Kind kind;
  uint32_t size;
  bool calls = false;  // computing the place may run user code (a subscript calls one)
};

using PlacePtr = std::unique_ptr<Place>;

// Where a statement stands in the source, for messages, ERL and RESUME.
struct StmtInfo {
  uint32_t line = 0;
  int32_t erl = 0;
  int32_t resume_next = -1;  // RESUME NEXT target after an error here; -1: the next pc
};

// One statement. exec returns the pc to go on at; -1 leaves the procedure.
class Instr {
 public:
  virtual ~Instr() = default;
  virtual int32_t exec(Runtime& rt, int32_t pc) const = 0;
  StmtInfo info;
};

using InstrPtr = std::unique_ptr<Instr>;

}  // namespace qbasic::run
