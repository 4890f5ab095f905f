// Calls of SUBs, FUNCTIONs and DEF FNs: arguments bound by reference to the caller's
// storage (array elements lent so the array cannot move meanwhile), by value into the
// callee's own slot, or through a temporary string copied back into a STRING * n.
#pragma once

#include <functional>
#include <vector>

#include "qbasic/front/ast.h"
#include "qbasic/run/node.h"
#include "qbasic/run/places.h"
#include "qbasic/run/runtime.h"

namespace qbasic::run {

struct CallArg {
  front::ArgPass pass = front::ArgPass::Value;
  ExprNodePtr value;     // Value (numbers and strings)
  PlacePtr place;    // Ref, CopyBack, and Value of a record
  ArrayRef array;    // Array
};

// Where a STRING * n argument's temporary string goes back to when the call returns.
struct CopyBackTarget {
  uint8_t* bytes;
  uint32_t size;
  uint32_t slot;
};

class CallSite {
 public:
  CallSite(Proc& proc, std::vector<CallArg> args);
  // Runs the procedure; `result` sees the callee's frame before it goes.
  void invoke(Runtime& rt, const std::function<void(Frame&)>& result) const;
  void invoke(Runtime& rt) const;
  Proc& proc() const { return proc_; }

 private:
  void bind(Runtime& rt, Frame& callee, std::vector<Array*>& lent, std::vector<CopyBackTarget>& back) const;
  void copy_back(Frame& callee, const std::vector<CopyBackTarget>& back) const;
  Proc& proc_;
  std::vector<CallArg> args_;
};

// A FUNCTION or DEF FN call in an expression.
class CallFunction : public ExprNode {
 public:
  CallFunction(Kind k, uint32_t result_slot, uint32_t fixed_len, CallSite site);
  int32_t ival(Runtime& rt) const override;
  double dval(Runtime& rt) const override;
  std::string_view sval(Runtime& rt, std::string& buf) const override;

 private:
  uint32_t result_slot_;
  uint32_t fixed_len_;
  CallSite site_;
  Kind result_kind_;
};

}  // namespace qbasic::run
