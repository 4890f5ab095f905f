// Taking and giving the COMMON variables' values for CHAIN.
#include "qbasic/run/common_block.h"

#include "qbasic/run/runtime.h"

namespace qbasic::run {

std::shared_ptr<CommonBlock> TakeCommon(const Runtime& rt) {
  auto block = std::make_shared<CommonBlock>();
  const FrameLayout& layout = rt.procs[0]->layout;
  for (uint32_t slot : rt.prog.common) {
    // Positions carry the meaning, so the list ends here; skipping one entry would shift the later
    // ones.
    if (slot >= layout.slots.size()) break;
    const SlotLayout& s = layout.slots[slot];
    CommonValue v;
    v.kind = s.kind;
    v.size = s.size;
    v.is_array = s.is_array;
    void* at = rt.globals->ptr[slot];
    if (s.is_array) {
      v.array = std::make_unique<Array>(*static_cast<const Array*>(at));
      // The copy is lent to no running call, so nobody would give back a loan it took over from
      // the original.
      v.array->forget_lending();
    } else if (s.kind == Kind::String) v.data = *static_cast<const std::string*>(at);
    else v.data.assign(static_cast<const char*>(at), s.size);
    block->push_back(std::move(v));
  }
  return block;
}

void GiveCommon(Runtime& rt, const CommonBlock& block) {
  const FrameLayout& layout = rt.procs[0]->layout;
  for (size_t k = 0; k < block.size() && k < rt.prog.common.size(); ++k) {
    uint32_t slot = rt.prog.common[k];
    if (slot >= layout.slots.size()) break;
    const SlotLayout& s = layout.slots[slot];
    const CommonValue& v = block[k];
    // With INTEGER, LONG, INTEGER given to INTEGER, SINGLE, INTEGER only the first value is passed
    // on, although the third pair agrees.
    if (v.kind != s.kind || v.size != s.size || v.is_array != s.is_array) break;
    void* at = rt.globals->ptr[slot];
    if (s.is_array) {
      Array& a = *static_cast<Array*>(at);
      // Different element sizes skip just this array; later positions are still tried.
      if (v.array->elem_size() == a.elem_size()) a = *v.array;
    } else if (s.kind == Kind::String) {
      *static_cast<std::string*>(at) = v.data;
    } else {
      // The size check above makes the saved bytes fit the target exactly.
      std::copy(v.data.begin(), v.data.end(), static_cast<char*>(at));
    }
  }
}

}  // namespace qbasic::run
