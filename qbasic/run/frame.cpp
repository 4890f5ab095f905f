// Frame layouts and storage.
#include "qbasic/run/frame.h"

#include <cstring>

namespace qbasic::run {

Kind KindOf(front::BaseType t) {
  switch (t) {
    case front::BaseType::Integer: return Kind::Integer;
    case front::BaseType::Long: return Kind::Long;
    case front::BaseType::Single: return Kind::Single;
    case front::BaseType::Double: return Kind::Double;
    case front::BaseType::String: return Kind::String;
    case front::BaseType::Fixed: return Kind::Fixed;
    case front::BaseType::Record: return Kind::Record;
  }
  return Kind::Single;
}

FrameLayout::FrameLayout(const front::Program& p, const std::vector<front::Variable>& vars, bool all_static)
    : option_base(p.option_base) {
  for (const front::Variable& v : vars) {
    SlotLayout s;
    s.kind = KindOf(v.type.base);
    s.size = front::ByteSize(p, v.type);
    s.is_array = v.is_array;
    s.dims = v.dims;
    s.auto_dim = v.auto_dim;
    s.is_param = v.is_param;
    s.is_static = !v.is_param && (v.is_static || all_static);
    if (s.is_array) {
      s.where = static_cast<uint32_t>(arrays++);
    } else if (s.kind == Kind::String) {
      s.where = static_cast<uint32_t>(strings++);
    } else {
      s.where = static_cast<uint32_t>(bytes);
      bytes += (s.size + 7) / 8 * 8;
    }
    slots.push_back(s);
  }
}

Frame::Frame(const FrameLayout& layout, Frame* statics)
    : ptr(layout.slots.size(), nullptr),
      layout_(layout),
      bytes_(new uint64_t[layout.bytes / 8 + 1]()),
      strs_(layout.strings) {
  arrays_.reserve(layout.arrays);
  for (const SlotLayout& s : layout.slots) {
    if (!s.is_array) continue;
    auto a = std::make_unique<Array>(s.kind, static_cast<int>(s.size));
    arrays_.push_back(std::move(a));
  }
  for (size_t i = 0; i < layout.slots.size(); ++i) {
    const SlotLayout& s = layout.slots[i];
    if (s.is_static && statics) {
      ptr[i] = statics->ptr[i];
      continue;
    }
    ptr[i] = own(static_cast<uint32_t>(i));
    if (s.is_array && s.auto_dim && !s.is_param) {
      auto* a = static_cast<Array*>(ptr[i]);
      a->dim(std::vector<Bounds>(s.dims ? s.dims : 1, Bounds{layout.option_base, 10}));
    }
  }
}

void* Frame::own(uint32_t slot) const {
  const SlotLayout& s = layout_.slots[slot];
  if (s.is_array) return arrays_[s.where].get();
  if (s.kind == Kind::String) return const_cast<std::string*>(&strs_[s.where]);
  return reinterpret_cast<uint8_t*>(bytes_.get()) + s.where;
}

void Frame::add_use(MemoryUse& use) const {
  constexpr int64_t kDescriptor = 4;  // a string's length and address
  use.near_bytes += static_cast<int64_t>(layout_.bytes);
  for (const std::string& s : strs_) use.near_bytes += kDescriptor + static_cast<int64_t>(s.size());
  for (const auto& a : arrays_) {
    if (!a->dimensioned()) continue;
    if (a->kind() == Kind::String) {
      use.near_bytes += kDescriptor * a->count();
      for (int64_t i = 0; i < a->count(); ++i) use.near_bytes += static_cast<int64_t>(a->str(i).size());
    } else {
      use.far_bytes += a->count() * a->elem_size();
    }
  }
}

void Frame::clear() {
  std::memset(bytes_.get(), 0, layout_.bytes);
  for (std::string& s : strs_) s.clear();
  for (size_t i = 0; i < layout_.slots.size(); ++i) {
    const SlotLayout& s = layout_.slots[i];
    if (!s.is_array || s.is_param) continue;
    auto* a = arrays_[s.where].get();
    if (s.auto_dim)
      a->erase(true);
    else
      a->erase(false);
  }
}

}  // namespace qbasic::run
