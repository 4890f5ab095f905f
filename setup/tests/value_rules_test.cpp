// The rules applied to an accepted value: directories end in "\" and are upper case (a
// value without room for the "\" is refused), the author's words are capitalised, the
// short fields are upper case; and each field lands at its place in the record.
#include <gtest/gtest.h>

#include "basic/text.h"
#include "setup/setup_fields.h"
#include "setup/tests/setup_play.h"
#include "setup/value_rules.h"

namespace jex::setup::testing {
namespace {

// Field n of the default record typed over with `typed` (Esc clears it first), then the
// command line left with Enter.
std::string EditKeys(int n, const std::string& typed) {
  return std::to_string(n) + "{Enter}{Esc}" + typed + "{Enter}{Enter}";
}

// The record's field n after the run.
std::string StoredField(const SetupDir& dir, int n) {
  const SetupRecord record = SetupRecord::FromBytes(
      std::span(reinterpret_cast<const uint8_t*>(dir.dir.ReadIfAny("JEXS.DAT")->data()), kSettingsRecordLength));
  return record.*SetupFieldAt(n).value;
}

struct RuleCase {
  const char* name;
  int field;
  std::string typed;
  std::string stored;  // trailing blanks removed
};

class AcceptedValue : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AcceptedValue, Stored) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const tools::PlayResult play = dir.Play(EditKeys(GetParam().field, GetParam().typed));
  EXPECT_EQ(basic::RTrim(StoredField(dir, GetParam().field)), GetParam().stored);
  EXPECT_EQ(LastStart(play.events).rfind("start ", 0), 0u);
}

const std::string k24 = "c:\\" + std::string(21, 'a');
const std::string k49 = "/tmp/" + std::string(44, 'p');

INSTANTIATE_TEST_SUITE_P(
    Rules, AcceptedValue,
    ::testing::Values(
        RuleCase{"DirectoryGetsItsSeparator", 2, "c:\\qb45", "C:\\QB45\\"},
        RuleCase{"DirectoryEndingInSeparator", 2, "c:\\qb45\\", "C:\\QB45\\"},
        RuleCase{"EmptyDirectoryStaysBlank", 2, "", ""},
        RuleCase{"LeadingBlanksKept", 1, "  c:\\dos", "  C:\\DOS\\"},
        RuleCase{"FullDirectoryGetsSeparator", 2, k24, basic::UCase(k24) + "\\"},
        RuleCase{"ProgramDirectory", 10, "/opt/Jex", "/OPT/JEX\\"},
        RuleCase{"LongProgramDirectory", 10, k49, basic::UCase(k49) + "\\"},
        RuleCase{"AuthorWords", 4, "  tHE   print sHOP ", "The   Print Shop"},
        RuleCase{"AuthorOneWord", 4, "smith", "Smith"},
        RuleCase{"AuthorBlank", 4, "", ""},
        RuleCase{"ExitProgramUpperCase", 3, "menu", "MENU"},
        RuleCase{"DataExtensionUpperCase", 5, "dbf", "DBF"},
        RuleCase{"SourceExtensionUpperCase", 6, "bas", "BAS"},
        RuleCase{"MergeFlagUpperCase", 9, "y", "Y"},
        RuleCase{"PrinterCodesAsTyped", 7, "\\027x", "\\027x"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TooLongCase {
  const char* name;
  int field;
  std::string typed;  // fills the field without a closing "\"
};

class DirectoryWithoutRoom : public ::testing::TestWithParam<TooLongCase> {};

TEST_P(DirectoryWithoutRoom, Refused) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const std::string typed = std::to_string(GetParam().field) + "{Enter}{Esc}" + GetParam().typed + "{Enter}";

  // The refusal sounds the error tone and waits on row 25.
  const tools::PlayResult refused = dir.Play(typed);
  EXPECT_NE(RowText(refused.screen, 25).find("No room for the \\ after this path - Press any key"),
            std::string::npos);
  // The editor's own tone for the character typed into the last column comes first.
  EXPECT_EQ(Tones(refused.events), std::vector<std::string>(2, "tone 37 1"));
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(SetupRecord::Defaults()));

  // After a key the same field is edited again, with the text as typed.
  const tools::PlayResult again = dir.Play(typed + "x");
  EXPECT_EQ(RowText(again.screen, 25), std::string(80, ' '));
  EXPECT_EQ(ShownValue(again.screen, GetParam().field), GetParam().typed);
  EXPECT_EQ(again.screen.row(), 6 + GetParam().field);

  // A shorter value is then taken.
  dir.Play(typed + "x{End}{Bksp}{Enter}{Enter}");
  std::string shorter = GetParam().typed;
  shorter.pop_back();
  EXPECT_EQ(basic::RTrim(StoredField(dir, GetParam().field)), basic::UCase(shorter) + "\\");
}

INSTANTIATE_TEST_SUITE_P(Fields, DirectoryWithoutRoom,
                         ::testing::Values(TooLongCase{"Qbasic", 1, "c:\\" + std::string(22, 'q')},
                                           TooLongCase{"QuickBasic", 2, "d:\\" + std::string(22, 'b')},
                                           TooLongCase{"Programs", 10, "/" + std::string(49, 'p')}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each field is stored at its own place in the record: a mark typed into field n changes
// only the bytes at the field's offset.
struct PlaceCase {
  int field;
  size_t offset;
  size_t width;
};

class FieldPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FieldPlace, MarkLandsAtTheFieldsOffset) {
  SetupDir dir;
  SetupRecord blank;
  blank.key = "*   ";
  dir.WriteSettingsRecords({blank});
  dir.Play(EditKeys(GetParam().field, "K"));
  const std::string after = dir.dir.ReadIfAny("JEXS.DAT")->substr(0, kSettingsRecordLength);
  std::string expected = RecordText(blank);
  const SetupField& field = SetupFieldAt(GetParam().field);
  const std::string mark = field.rule == FieldRule::Directory ? "K\\" : "K";
  expected.replace(GetParam().offset, mark.size(), mark);
  EXPECT_EQ(after, expected);
  EXPECT_EQ(static_cast<size_t>(field.width), GetParam().width);
  EXPECT_EQ(field.row, 6 + GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Record, FieldPlace,
                         ::testing::Values(PlaceCase{1, 4, 25}, PlaceCase{2, 29, 25}, PlaceCase{3, 54, 8},
                                           PlaceCase{4, 62, 25}, PlaceCase{5, 90, 3}, PlaceCase{6, 87, 3},
                                           PlaceCase{7, 93, 54}, PlaceCase{8, 147, 54}, PlaceCase{9, 201, 1},
                                           PlaceCase{10, 202, 50}),
                         [](const auto& i) { return "Field" + std::to_string(i.param.field); });

TEST(CapitalisedWords, Cases) {
  const struct {
    std::string typed, words;
  } cases[] = {
      {"  tHE   print sHOP ", "The   Print Shop"},
      {"", ""},
      {"   ", ""},
      {"a", "A"},
      {"ALL CAPS", "All Caps"},
      {"o'neil mc-donald", "O'neil Mc-donald"},
      {"2nd floor", "2nd Floor"},
      {"x  y  z", "X  Y  Z"},
      {"\x8e\x84 ab", "\x8e\x84 Ab"},  // bytes beyond ASCII are kept
  };
  for (const auto& c : cases) EXPECT_EQ(CapitalisedWords(c.typed), c.words) << c.typed;
}

TEST(DirectoryValue, Cases) {
  const struct {
    std::string typed;
    size_t width;
    std::optional<std::string> dir;
  } cases[] = {
      {"c:\\qb45", 25, "C:\\QB45\\"},
      {"c:\\qb45   ", 25, "C:\\QB45\\"},
      {"", 25, ""},
      {"    ", 25, ""},
      {"\\", 1, "\\"},
      {"ab", 3, "AB\\"},
      {"abc", 3, std::nullopt},
      {"ab\\", 3, "AB\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectoryValue(c.typed, c.width), c.dir) << c.typed;
}

}  // namespace
}  // namespace jex::setup::testing
