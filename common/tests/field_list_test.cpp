// ParseFieldList: item counts, element values and the validity flag.
#include "common/field_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Case {
  const char* list;
  int count;
  std::vector<int16_t> elements;  // array[1], array[2], ...
  bool valid;
};

TEST(ParseFieldList, CountsElementsAndFlag) {
  const Case cases[] = {
      {"3,1,12", 3, {3, 1, 12}, true},
      {"3,,12", 3, {3, 0, 12}, false},
      {"", 0, {0}, false},
      {"0", 0, {0}, false},
      {",5,6", 2, {0, 5}, false},       // a leading comma is not counted; the last piece is not read
      {"7", 1, {7}, true},
      {"2.5", 1, {2}, true},            // halves to even
      {"3.5", 1, {4}, true},
      {"4x", 1, {4}, true},             // reading stops at the x
      {"x", 0, {0}, false},
      {"1,2,", 3, {1, 2, 0}, false},    // a trailing comma gives an empty item
      {" 1 0 , 2", 2, {10, 2}, true},   // blanks are ignored
      {"-3,4", 2, {-3, 4}, true},       // negative values are stored and leave the flag
      {"40000,2", 2, {0, 2}, false},    // does not fit 16 bits: 0
      {"32767,-32768", 2, {32767, -32768}, true},
      {"1E999,3", 2, {0, 3}, false},    // beyond any number: 0, not an overflow
      {"2,&H1FFFFFFFF", 2, {2, 0}, false},
  };
  for (const Case& c : cases) {
    std::array<int16_t, 31> array{};
    array.fill(99);
    const jex::FieldListParse r = jex::ParseFieldList(c.list, array);
    EXPECT_EQ(r.count, c.count) << c.list;
    EXPECT_EQ(r.valid, c.valid) << c.list;
    for (size_t k = 0; k < c.elements.size(); ++k) EXPECT_EQ(array[k + 1], c.elements[k]) << c.list << " item " << k + 1;
    EXPECT_EQ(array[0], 99) << "slot 0 is not used: " << c.list;
  }
}

TEST(ParseFieldList, ItemsBeyondTheLastSlotAreRefused) {
  std::array<int16_t, 4> array{};  // slots 1 to 3
  const jex::FieldListParse r = jex::ParseFieldList("1,2,3,4,5", array);
  EXPECT_EQ(r.count, 3);
  EXPECT_FALSE(r.valid);
  EXPECT_EQ(array, (std::array<int16_t, 4>{0, 1, 2, 3}));

  std::array<int16_t, 1> none{};  // no slot at all
  EXPECT_EQ(jex::ParseFieldList("5", none).count, 0);
}

TEST(ParseFieldList, ManyEmptyItemsStayInside) {
  std::array<int16_t, 26> array{};  // the inquiry generator's 25 slots
  const std::string list(50, ',');
  const jex::FieldListParse r = jex::ParseFieldList(list, array);
  EXPECT_EQ(r.count, 25);
  EXPECT_FALSE(r.valid);
}

}  // namespace
