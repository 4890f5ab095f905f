// FRE's figures: the budget less what the module's, the STATIC and the running calls'
// variables take now.
#include "qbasic/run/memory_budget.h"

#include <algorithm>

#include "qbasic/run/runtime.h"

namespace qbasic::run {

int32_t FreeMemory(Runtime& rt, FreeMemoryKind kind) {
  if (kind == FreeMemoryKind::Stack)
    return static_cast<int32_t>(kStackPerCall * std::max(0, Runtime::kMaxDepth - rt.depth));
  MemoryUse use;
  rt.globals->add_use(use);
  for (const auto& p : rt.procs)
    if (p->statics) p->statics->add_use(use);
  for (const Frame* f : rt.active) f->add_use(use);
  const int64_t left = kind == FreeMemoryKind::FarHeap ? kFarBudget - use.far_bytes : kNearBudget - use.near_bytes;
  return static_cast<int32_t>(std::max<int64_t>(0, left));
}

}  // namespace qbasic::run
