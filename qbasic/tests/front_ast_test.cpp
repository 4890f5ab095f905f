// The program model's small helpers: type sizes and built-in names.
#include <gtest/gtest.h>

#include "qbasic/front/ast.h"

namespace qbasic::front {
namespace {

// Checks two lookups of the program model: the bytes a type takes in a record, with 0 for a
// variable-length string, and the BASIC spelling of built-ins, including the $ of string
// functions.
TEST(ProgramModel, ByteSizesFollowFileLayout) {
  Program p;
  // Record(0) must report the 27 given here, while Record(7) has no entry in the list and must
  // give 0.
  p.types.push_back(RecordType{"ITphone", {}, 27, 1});
  struct Case { TypeRef type; uint32_t size; };
  const Case cases[] = {
      {TypeRef::Integer(), 2}, {TypeRef::Long(), 4},   {TypeRef::Single(), 4},
      {TypeRef::Double(), 8},  {TypeRef::Fixed(25), 25}, {TypeRef::Record(0), 27},
      {TypeRef::String(), 0},  {TypeRef::Record(7), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ByteSize(p, c.type), c.size);
}

TEST(ProgramModel, BuiltinNames) {
  EXPECT_EQ(BuiltinName(Builtin::Asc), "ASC");
  EXPECT_EQ(BuiltinName(Builtin::Mid), "MID$");
  EXPECT_EQ(BuiltinName(Builtin::Erl), "ERL");
  EXPECT_EQ(BuiltinName(Builtin::Ubound), "UBOUND");
}

}  // namespace
}  // namespace qbasic::front
