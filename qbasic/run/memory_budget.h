// FRE: the memory a program has left, worked out from what its variables really take
// under the budget of a 640 KB PC running a QuickBASIC program.
#pragma once

#include <cstdint>

namespace qbasic::run {

class Runtime;

// What FRE asks about: its argument -1 (the far heap), -2 (the stack), anything else or a
// string (the string space).
enum class FreeMemoryKind { StringSpace, FarHeap, Stack };

// The budget. Near data is one 64 KB segment less what the run time keeps there; the far
// heap is 640 KB less that segment and 128 KB for DOS, the run time and the program's code;
// the stack gives each of the deepest chain of calls 32 bytes.
inline constexpr int64_t kNearBudget = 60000;
inline constexpr int64_t kFarBudget = 655360 - 65536 - 131072;
inline constexpr int64_t kStackPerCall = 32;

int32_t FreeMemory(Runtime& rt, FreeMemoryKind kind);

}  // namespace qbasic::run
