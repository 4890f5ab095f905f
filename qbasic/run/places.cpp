// Array element places: one INTEGER / LONG subscript read as an operand, others as values.
#include "qbasic/run/places.h"

#include "qbasic/run/expr_nodes.h"

namespace qbasic::run {

ElementPlace::ElementPlace(Kind k, uint32_t sz, ArrayRef arr, std::vector<ExprNodePtr> subs, uint32_t offset)
    : Place(k, sz), arr_(arr), offset_(offset) {
  for (const ExprNodePtr& s : subs)
    if (s->calls) calls = true;
  if (subs.size() == 1 && IsIntegral(subs[0]->kind))
    sub_ = std::make_unique<IntOperand>(std::move(subs[0]));
  else
    subs_ = std::move(subs);
}

ElementPlace::~ElementPlace() = default;

// The fast path first: a single integral subscript.
inline int64_t ElementPlace::element(Runtime& rt, Array* a) const {
  return sub_ ? a->index1(sub_->get(rt)) : element_n(rt, a);
}

uint8_t* ElementPlace::bytes(Runtime& rt) const {
  Array* a = arr_.get(rt);
  return a->bytes(element(rt, a)) + offset_;
}

std::string* ElementPlace::str(Runtime& rt) const {
  Array* a = arr_.get(rt);
  return &a->str(element(rt, a));
}

int64_t ElementPlace::element_n(Runtime& rt, Array* a) const {
  int32_t subs[Array::kMaxDims];
  int n = static_cast<int>(subs_.size());
  if (n > Array::kMaxDims) n = Array::kMaxDims + 1;
  for (int i = 0; i < n && i < Array::kMaxDims; ++i) subs[i] = WholeOf(rt, *subs_[static_cast<size_t>(i)]);
  return a->index(subs, n);
}

}  // namespace qbasic::run
