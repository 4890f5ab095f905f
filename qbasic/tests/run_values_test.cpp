// Value conversions, arrays, string built-ins and the RND generator, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dos/error.h"
#include "qbasic/run/array.h"
#include "qbasic/run/random.h"
#include "qbasic/run/string_functions.h"
#include "qbasic/run/value.h"

namespace {

using namespace qbasic::run;

// Checks the value layer without a machine, calling conversions, storage, arrays, string functions
// and the random generator directly. Failures there are dos::Error exceptions carrying a
// QuickBASIC number, and this helper turns them into a plain number so that a case is a single
// comparison. It gives 0 when nothing was thrown and lets other exceptions through, which fails
// the test.
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const dos::Error& e) {
    return e.code;
  }
  return 0;
}

TEST(Conversions, RoundingAndOverflow) {
  struct Case {
    double in;
    int32_t integer;  // 0 with error 6 expected when `overflow`
    bool overflow;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range can't be judged from
  // the rounded value alone: -32768.5 would round to the even -32768, which fits, yet it must
  // overflow. NaN has to be caught as well, although it is neither above nor below a limit.
  const Case cases[] = {{2.5, 2, false},     {3.5, 4, false},     {-2.5, -2, false},  {-0.5, 0, false},
                        {32767.4, 32767, false}, {32767.5, 0, true}, {-32768.5, 0, true},
                        {-32768.4, -32768, false}, {1e10, 0, true}, {NAN, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    if (c.overflow) {
      EXPECT_EQ(ErrorOf([&] { RoundToInteger(c.in); }), 6);
    } else {
      EXPECT_EQ(RoundToInteger(c.in), c.integer);
    }
  }
  EXPECT_EQ(RoundToLong(2147483647.4), 2147483647);
  EXPECT_EQ(ErrorOf([] { RoundToLong(2147483647.5); }), 6);
  EXPECT_EQ(ErrorOf([] { CheckInteger(32768); }), 6);
  // One past the largest Long; the shift is done in 64 bits because 1 << 31 doesn't fit a 32-bit
  // int.
  EXPECT_EQ(ErrorOf([] { CheckLong(int64_t{1} << 31); }), 6);
  EXPECT_EQ(ErrorOf([] { CheckSingle(1e39); }), 6);
  EXPECT_EQ(ErrorOf([] { CheckDouble(INFINITY); }), 6);
  // The result is still a double but has lost what a Single can't hold, so it equals 123.45f and
  // not 123.45.
  EXPECT_EQ(CheckSingle(123.45), static_cast<double>(123.45f));
}

TEST(Storage, NumbersAndFixedStrings) {
  uint8_t b[8] = {};
  StoreNumber(b, Kind::Integer, -2);
  // Low byte first: -2 is FFFE in 16 bits, stored as FE, FF.
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[1], 0xFF);
  StoreNumber(b, Kind::Long, 70000);
  EXPECT_EQ(LoadNumber(b, Kind::Long), 70000);
  StoreNumber(b, Kind::Single, 1.5);
  EXPECT_EQ(LoadNumber(b, Kind::Single), 1.5);
  // A value that doesn't fit raises overflow and isn't cut down to its low bytes.
  EXPECT_EQ(ErrorOf([&] { StoreNumber(b, Kind::Integer, 40000); }), 6);

  // Left uninitialised, since each assignment must fill the whole field: short text is padded with
  // blanks and long text is cut.
  uint8_t f[5];
  AssignFixed(f, 5, "ab");
  EXPECT_EQ(FixedView(f, 5), "ab   ");
  AssignFixed(f, 5, "abcdefg");
  EXPECT_EQ(FixedView(f, 5), "abcde");
  AssignFixed(f, 5, "");
  EXPECT_EQ(FixedView(f, 5), "     ");
}

TEST(Storage, CompareTextIsBytewise) {
  EXPECT_LT(CompareText("ABC", "abc"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  EXPECT_GT(CompareText("b", "abc"), 0);
  // Trailing blanks count, so a padded fixed string differs from the same text without padding.
  EXPECT_NE(CompareText("ABC", "ABC  "), 0);
  EXPECT_GT(CompareText("\xB3", "z"), 0);  // CP437 bytes compare unsigned
  EXPECT_EQ(CompareText("", ""), 0);
  // Longer texts: a difference in a later word, in the tail after whole words, or in the
  // length alone; the first differing byte decides, not the word's value.
  EXPECT_LT(CompareText("ABCDEFGHIJ", "ABCDEFGHIK"), 0);
  EXPECT_GT(CompareText("ABCDEFGH\xB3", "ABCDEFGHz"), 0);
  // Read as numbers on a little-endian machine, the last byte would weigh most and Z would beat A,
  // turning the result round.
  EXPECT_LT(CompareText("AZZZZZZZ", "BAAAAAAA"), 0);
  EXPECT_GT(CompareText("ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"), 0);
  EXPECT_EQ(CompareText("ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"), 0);
}

TEST(Arrays, BoundsDimEraseAndLending) {
  Array a(Kind::Integer, 2);
  EXPECT_EQ(ErrorOf([&] { a.index1(0); }), 9);  // not dimensioned
  a.dim({{1, 3}});
  // Indexes are offsets from the lower bound, so subscript 1 of 1 TO 3 is element 0.
  EXPECT_EQ(a.index1(1), 0);
  EXPECT_EQ(a.index1(3), 2);
  EXPECT_EQ(ErrorOf([&] { a.index1(4); }), 9);
  // A second DIM is refused; the calls with true as the last argument replace the array instead.
  EXPECT_EQ(ErrorOf([&] { a.dim({{0, 1}}); }), 10);
  // While an element is lent, both resizing and erasing are refused, because either could pull the
  // storage from under its borrower. After give_back the same kind of call works.
  a.lend();
  EXPECT_EQ(ErrorOf([&] { a.dim({{0, 1}}, true); }), 10);
  EXPECT_EQ(ErrorOf([&] { a.erase(false); }), 10);
  a.give_back();
  a.dim({{0, 1}, {5, 6}}, true);
  int32_t subs[2] = {1, 6};
  // Bounds 0 TO 1 and 5 TO 6 make four elements, and (1, 6) is the last of them, index 3.
  EXPECT_EQ(a.index(subs, 2), 3);
  EXPECT_EQ(a.ubound(2), 6);
  EXPECT_EQ(ErrorOf([&] { a.ubound(3); }), 9);
  EXPECT_EQ(ErrorOf([&] { a.index(subs, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { a.dim({{3, 1}}, true); }), 9);
  // Out of memory must come as error 7, not as a failed allocation that escapes as another
  // exception.
  EXPECT_EQ(ErrorOf([&] { a.dim({{0, 2000000000}}, true); }), 7);
  a.erase(false);
  EXPECT_FALSE(a.dimensioned());

  Array s(Kind::String, 0);
  // An array used without DIM gets an upper bound of 10.
  s.ensure(1);
  EXPECT_EQ(s.ubound(1), 10);
  s.str(s.index1(10)) = "x";
  // With true the array keeps its bounds and just its elements are cleared; the erase with false
  // above removed the dimensions.
  s.erase(true);
  EXPECT_EQ(s.str(s.index1(10)), "");
}

TEST(StringFunctions, EdgeRules) {
  EXPECT_EQ(Left("abc", 5), "abc");
  EXPECT_EQ(Right("abc", 0), "");
  // The last argument says whether a length was given; with false the 0 is ignored. A start past
  // the end gives an empty string, but a start of 0 is an error.
  EXPECT_EQ(Mid("abc", 4, 0, false), "");
  EXPECT_EQ(Mid("abc", 2, 5, true), "bc");
  EXPECT_EQ(ErrorOf([] { Mid("abc", 0, 1, true); }), 5);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 1, -1, true); }), 5);
  EXPECT_EQ(ErrorOf([] { Left("abc", -1); }), 5);
  // An empty search text is found at the start position, provided that position lies inside the
  // text: 3 of "abc" gives 3, 4 gives 0.
  EXPECT_EQ(Instr(1, "abc", ""), 1);
  EXPECT_EQ(Instr(3, "abc", ""), 3);
  EXPECT_EQ(Instr(4, "abc", ""), 0);
  EXPECT_EQ(Instr(1, "", ""), 0);
  EXPECT_EQ(Instr(2, "abab", "ab"), 3);
  EXPECT_EQ(ErrorOf([] { Instr(0, "a", "a"); }), 5);
  EXPECT_EQ(ErrorOf([] { Space(-1); }), 5);
  EXPECT_EQ(ErrorOf([] { Space(32768); }), 5);
  EXPECT_EQ(ErrorOf([] { StringOf(2, ""); }), 5);
  EXPECT_EQ(ErrorOf([] { StringOf(2, 256); }), 5);
  EXPECT_EQ(ErrorOf([] { Chr(-1); }), 5);
  EXPECT_EQ(ErrorOf([] { Asc(""); }), 5);
  EXPECT_EQ(Asc("\xB3"), 179);
  // The flag chooses 16 or 32 bits for a negative number, so -1 has four or eight hex digits.
  EXPECT_EQ(Hex(-1, true), "FFFF");
  EXPECT_EQ(Hex(-1, false), "FFFFFFFF");
  EXPECT_EQ(Oct(-1, true), "177777");
  EXPECT_EQ(Hex(0, true), "0");
  EXPECT_EQ(ErrorOf([] { Cvi("a"); }), 5);
  EXPECT_EQ(Cvl(Mkl(-123456)), -123456);
  EXPECT_EQ(Cvd(Mkd(0.1)), 0.1);

  std::string t = "abcdef";
  // Works in place on a pointer and a size, so the text can't grow: from position 5 of 6 there is
  // room for X and Y, and Z is dropped.
  MidAssign(t.data(), t.size(), 5, 0, false, "XYZ");
  EXPECT_EQ(t, "abcdXY");
  // A given length limits the copy too, so one Q is written.
  MidAssign(t.data(), t.size(), 1, 1, true, "QQ");
  EXPECT_EQ(t, "QbcdXY");
  EXPECT_EQ(ErrorOf([&] { MidAssign(t.data(), t.size(), 7, 0, false, "a"); }), 5);
}

TEST(Random, FollowsTheTwentyFourBitGenerator) {
  Random r;
  EXPECT_EQ(r.seed(), 0x50000u);
  EXPECT_FLOAT_EQ(static_cast<float>(r.rnd()), 11837123.0f / 16777216.0f);
  EXPECT_EQ(r.seed(), 11837123u);
  // Exact comparison works here: the numerator is below 2^24, so a float holds it fully, and
  // dividing by 16777216 changes just the exponent.
  EXPECT_EQ(r.rnd(0), 11837123.0f / 16777216.0f);  // RND(0) repeats
  double a = r.rnd(-3), b = r.rnd(-3);
  EXPECT_EQ(a, b);  // a negative argument reseeds
  // The upper limit is exclusive; a result of 1.0 would push INT(RND * n) one past its range.
  for (int i = 0; i < 1000; ++i) {
    double v = r.rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

}  // namespace
