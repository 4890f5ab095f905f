// Places: where a variable, an array element or a record member is stored. Module
// variables are reached by a fixed pointer, procedure variables through the running
// frame's slot pointer, array elements through their array and subscripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qbasic/run/array.h"
#include "qbasic/run/node.h"
#include "qbasic/run/runtime.h"

namespace qbasic::run {

// A subscript or other whole-number operand as an int32 (floats rounded, error 6 when
// outside LONG).
inline int32_t WholeOf(Runtime& rt, const ExprNode& e) {
  return IsIntegral(e.kind) ? e.ival(rt) : RoundToLong(e.dval(rt));
}

// Byte storage of a module variable (+ member offset).
struct GlobalAt {
  uint8_t* p;
  uint8_t* at(Runtime&) const { return p; }
};

// Byte storage of a procedure variable (+ member offset).
struct LocalAt {
  uint32_t slot;
  uint32_t off;
  uint8_t* at(Runtime& rt) const { return static_cast<uint8_t*>(rt.frame->ptr[slot]) + off; }
};

struct GlobalStrAt {
  std::string* p;
  std::string* at(Runtime&) const { return p; }
};

struct LocalStrAt {
  uint32_t slot;
  std::string* at(Runtime& rt) const { return static_cast<std::string*>(rt.frame->ptr[slot]); }
};

// An array variable: a module array directly, a procedure's through its slot.
struct ArrayRef {
  Array* global = nullptr;
  uint32_t slot = 0;
  Array* get(Runtime& rt) const { return global ? global : static_cast<Array*>(rt.frame->ptr[slot]); }
};

template <class At>
class ScalarPlace : public Place {
 public:
  ScalarPlace(Kind k, uint32_t sz, At at) : Place(k, sz), at_(at) {}
  uint8_t* bytes(Runtime& rt) const override { return at_.at(rt); }
  std::string* str(Runtime&) const override { return nullptr; }

 private:
  At at_;
};

template <class At>
class StringPlace : public Place {
 public:
  explicit StringPlace(At at) : Place(Kind::String, 0), at_(at) {}
  uint8_t* bytes(Runtime&) const override { return nullptr; }
  std::string* str(Runtime& rt) const override { return at_.at(rt); }

 private:
  At at_;
};

class IntOperand;

// An array element (+ member offset). kind / size are the accessed value's.
class ElementPlace : public Place {
 public:
  ElementPlace(Kind k, uint32_t sz, ArrayRef arr, std::vector<ExprNodePtr> subs, uint32_t offset);
  ~ElementPlace() override;
  uint8_t* bytes(Runtime& rt) const override;
  std::string* str(Runtime& rt) const override;
  Array* array(Runtime& rt) const override { return arr_.get(rt); }

 private:
  int64_t element(Runtime& rt, Array* a) const;
  int64_t element_n(Runtime& rt, Array* a) const;
  ArrayRef arr_;
  std::unique_ptr<IntOperand> sub_;  // a single INTEGER / LONG subscript
  std::vector<ExprNodePtr> subs_;        // any others
  uint32_t offset_;
};

struct PlaceAt {
  const Place* p;
  uint8_t* at(Runtime& rt) const { return p->bytes(rt); }
};

struct PlaceStrAt {
  const Place* p;
  std::string* at(Runtime& rt) const { return p->str(rt); }
};

}  // namespace qbasic::run
