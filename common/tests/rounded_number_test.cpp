// RoundedVal and RoundedVal16: halves to even, overflow and the 16-bit range.
#include "common/rounded_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs number texts through both functions; an empty optional means the value doesn't fit.
struct Case {
  const char* text;
  std::optional<double> rounded;
  std::optional<int16_t> rounded16;
};

TEST(RoundedNumber, RoundsAndBounds) {
  // 32767.6 rounds to 32768, one more than int16_t holds, so only the 16-bit result is empty. Text
  // without a number gives 0, not an empty result.
  const Case cases[] = {
      {" 12", 12.0, int16_t{12}},
      {"2.5", 2.0, int16_t{2}},
      {"3.5", 4.0, int16_t{4}},
      {"-32768", -32768.0, int16_t{-32768}},
      {"32767.6", 32768.0, std::nullopt},
      {"abc", 0.0, int16_t{0}},
      {"1D400", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(jex::RoundedVal(c.text), c.rounded);
    EXPECT_EQ(jex::RoundedVal16(c.text), c.rounded16);
  }
}

}  // namespace
