// COMMON across CHAIN: the values of the COMMON variables, taken from the program that
// chains and given, by position, to the COMMON variables of the program it starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qbasic/run/array.h"
#include "qbasic/run/value.h"

namespace qbasic::run {

class Runtime;

struct CommonValue {
  Kind kind = Kind::Single;
  uint32_t size = 0;              // bytes of a number, STRING * n or record
  bool is_array = false;
  std::string data;               // a scalar's bytes, or a variable-length string
  std::unique_ptr<Array> array;   // a copy of an array
};

using CommonBlock = std::vector<CommonValue>;

std::shared_ptr<CommonBlock> TakeCommon(const Runtime& rt);
// Position k goes to the new program's k-th COMMON variable while the two agree in kind
// and size; the rest keep their fresh values.
void GiveCommon(Runtime& rt, const CommonBlock& block);

}  // namespace qbasic::run
