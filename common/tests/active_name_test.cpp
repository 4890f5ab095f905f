// The active-name mailbox: what WriteActiveName stores and ReadActiveName gives back.
#include "common/active_name.h"

#include <array>

#include "testing/harness.h"

namespace {

using Words = std::array<uint8_t, 16>;

Words NameWords(std::string_view chars) {
  Words w{};
  for (size_t j = 0; j < chars.size(); ++j) w[2 * j] = static_cast<uint8_t>(chars[j]);
  return w;
}

struct WriteCase {
  const char* name;
  const char* stored;  // the characters of words 1.., the rest 0
  const char* read_back;
};

TEST(ActiveName, WriteStoresACharacterPerWord) {
  const WriteCase cases[] = {
      {"PHONE", "PHONE", "PHONE"},
      {"ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGH"},  // cut to eight
      {"AB  ", "AB", "AB"},                   // trailing blanks dropped
      {" AB", " AB", ""},                    // a leading blank is stored, but no name
      {"A B", "A B", ""},
      {"", "", ""},
      {"    ", "", ""},                       // all blank clears the mailbox
  };
  for (const WriteCase& c : cases) {
    jex_test::Harness h;
    h.m().mailbox.write(NameWords("XXXXXXXX"));
    jex::WriteActiveName(h.m(), c.name);
    EXPECT_EQ(h.m().mailbox.read(), NameWords(c.stored)) << "'" << c.name << "'";
    EXPECT_EQ(jex::ReadActiveName(h.m()), c.read_back) << "'" << c.name << "'";
  }
}

TEST(ActiveName, PhoneLeavesWordValuesWithZeroHighBytes) {
  jex_test::Harness h;
  jex::WriteActiveName(h.m(), "PHONE");
  const Words w = h.m().mailbox.read();
  const uint16_t expected[8] = {80, 72, 79, 78, 69, 0, 0, 0};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(w[2 * j] | (w[2 * j + 1] << 8), expected[j]) << "word " << j + 1;
}

TEST(ActiveName, ReadSkipsZeroAndNonCharacterWords) {
  struct Case {
    Words words;
    const char* name;
  };
  const Case cases[] = {
      {Words{}, ""},
      {Words{65, 0, 0, 0, 66, 0}, "AB"},              // zero words in the middle are skipped
      {Words{65, 0, 66, 1, 67, 0}, "AC"},             // a high byte that is not 0: no character
      {Words{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 0}, "Z"},
  };
  for (const Case& c : cases) {
    jex_test::Harness h;
    h.m().mailbox.write(c.words);
    EXPECT_EQ(jex::ReadActiveName(h.m()), c.name);
  }
}

// Anything may write the mailbox: a name that fails the data base name check reads as an
// empty mailbox, so no program takes it for a file name.
TEST(ActiveName, ANameThatFailsTheCheckReadsAsEmpty) {
  const struct {
    const char* words;
    const char* name;
  } cases[] = {
      {"PHONE", "PHONE"}, {"phone2", "phone2"}, {"../x", ""},   {"/tmp/x", ""}, {"C:\\x", ""}, {"*.*", ""},
      {"JEXS", ""},       {"printer", ""},      {"CON", ""},    {"Lpt1", ""},   {"JEX3", ""},  {"MAINT", ""},
      {"A.B", ""},        {"AB\x84", ""},
  };
  for (const auto& c : cases) {
    jex_test::Harness h;
    h.m().mailbox.write(NameWords(c.words));
    EXPECT_EQ(jex::ReadActiveName(h.m()), c.name) << c.words;
  }
}

}  // namespace
