// Storage of one procedure activation (or of the module's variables): a pointer per
// variable slot to its storage. Numbers, STRING * n and records live in one byte block,
// strings and arrays in their own lists. Parameters point at the caller's storage once
// bound; STATIC variables point into the procedure's lasting frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qbasic/front/ast.h"
#include "qbasic/run/array.h"
#include "qbasic/run/value.h"

namespace qbasic::run {

Kind KindOf(front::BaseType t);

struct SlotLayout {
  Kind kind = Kind::Single;   // element kind for arrays
  uint32_t size = 0;          // bytes of one value (numbers, STRING * n, records)
  bool is_array = false;
  uint8_t dims = 0;
  bool auto_dim = false;
  bool is_param = false;
  bool is_static = false;
  uint32_t where = 0;         // byte offset, string index or array index
};

struct FrameLayout {
  FrameLayout() = default;
  FrameLayout(const front::Program& p, const std::vector<front::Variable>& vars, bool all_static);
  std::vector<SlotLayout> slots;
  size_t bytes = 0;
  size_t strings = 0;
  size_t arrays = 0;
  int32_t option_base = 0;
};

// A return point of GOSUB. event >= 0 marks a trap handler's return (the trap is turned
// back on); nested marks the end of a handler run from inside a procedure.
struct ReturnPoint {
  int32_t pc = 0;
  int16_t event = -1;
  bool nested = false;
};

// The memory a program's variables take: near data (simple variables, string descriptors
// and string bytes) and far data (the elements of numeric, fixed-length and record
// arrays; counted there even when static, so that near data never reads too full).
struct MemoryUse {
  int64_t near_bytes = 0;
  int64_t far_bytes = 0;
};

class Frame {
 public:
  // `statics`: the lasting frame whose storage STATIC slots use (null: this is one).
  Frame(const FrameLayout& layout, Frame* statics);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  std::vector<void*> ptr;            // per slot: uint8_t*, std::string* or Array*
  std::vector<ReturnPoint> gosub;
  uint64_t serial = 0;               // which call this frame belongs to

  // A slot's own storage (what an unbound parameter uses).
  void* own(uint32_t slot) const;
  // CLEAR: every variable back to zero, "" and undimensioned (static arrays cleared).
  void clear();
  // Adds what this frame's own storage takes (not what parameters or STATIC slots reach).
  void add_use(MemoryUse& use) const;

 private:
  const FrameLayout& layout_;
  std::unique_ptr<uint64_t[]> bytes_;
  std::vector<std::string> strs_;
  std::vector<std::unique_ptr<Array>> arrays_;
};

}  // namespace qbasic::run
