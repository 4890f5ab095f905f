// "printer.dat" as system setup writes it when a printer-code field is accepted: raw
// characters converted from the typed codes, then the typed codes, each part 54 bytes.
#include <gtest/gtest.h>

#include "setup/tests/setup_play.h"

namespace jex::setup::testing {
namespace {

// Types printer codes into fields 7 and 8 and compares printer.dat byte for byte with a record
// built here. Part fills a text with blanks to 54 bytes, and PrinterRecord joins four parts into
// 216: raw on, raw off, typed on, typed off. Part needs at most 54 characters, because the
// unsigned subtraction would wrap to a huge count for a longer text.
std::string Part(const std::string& text) { return text + std::string(54 - text.size(), ' '); }

std::string PrinterRecord(const std::string& raw_on, const std::string& raw_off, const std::string& typed_on,
                          const std::string& typed_off) {
  return Part(raw_on) + Part(raw_off) + Part(typed_on) + Part(typed_off);
}

// Field 7 typed over, then field 8, then the command line left.
std::string TypeCodes(const std::string& on, const std::string& off) {
  // {Esc} empties each field before the typing. The Enter after the first code returns to the
  // command line, where 8 opens the next field, and the last Enter leaves.
  return "7{Enter}{Esc}" + on + "{Enter}8{Enter}{Esc}" + off + "{Enter}{Enter}";
}

struct CodeCase {
  const char* name;
  std::string typed;
  // A std::string, because code 0 puts a NUL byte in the text and a C string would end there.
  std::string raw;
};

class TypedCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TypedCodes, Convert) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const tools::PlayResult play = dir.Play(TypeCodes(GetParam().typed, "\\018"));
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), PrinterRecord(GetParam().raw, "\x12", GetParam().typed, "\\018"));
  EXPECT_EQ(LastStart(play.events), kDefaultMenu);
}

using namespace std::string_literals;

// A group is a backslash and up to three characters after it, read as a decimal number unless
// marked &H. Typed \\065 splits into \\06, whose number stops at once and gives 0, and a plain 5.
// Produced characters are not scanned again: \092027 gives a backslash and the text 027, not code
// 27. Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypedCodes,
    ::testing::Values(
        CodeCase{"HelpExample", "\\027\\015", "\x1b\x0f"},
        CodeCase{"OneCode", "\\018", "\x12"},
        // The second group is "\", 1, 5 and the next "\"; "018" is then plain text.
        CodeCase{"ShortGroupTakesNextBackslash", "\\027\\15\\018", "\x1b\x0f" "018"},
        CodeCase{"ShortGroupAtTheEnd", "\\18", "\x12"},
        CodeCase{"BackslashCodeIsNoNewGroup", "\\092", "\\"},
        CodeCase{"ProducedBackslashThenDigits", "\\092027", "\\027"},
        CodeCase{"Empty", "", ""},
        CodeCase{"PlainText", "abc", "abc"},
        CodeCase{"TextAroundAGroup", "x\\027y", "x\x1by"},
        CodeCase{"BlanksIgnored", "\\ 27", "\x1b"},
        CodeCase{"HalfRoundsDown", "\\2.5", "\x02"},
        CodeCase{"HalfRoundsUp", "\\3.5", "\x04"},
        CodeCase{"NoNumberGivesZero", "\\abc", "\0"s},
        CodeCase{"LoneBackslash", "\\", "\0"s},
        CodeCase{"NumberStopsAtABackslash", "\\\\065", "\0"s "5"},
        CodeCase{"Highest", "\\255", "\xff"},
        CodeCase{"Lowest", "\\000", "\0"s},
        CodeCase{"HexNumber", "\\&HF", "\x0f"},
        CodeCase{"BlankCode", "\\032", " "},
        // Thirteen groups and two characters fill the 54 columns.
        CodeCase{"FullField", Repeat("\\027", 13) + "ab", std::string(13, '\x1b') + "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrinterFile, AcceptingOneFieldWritesBothFromTheRecord) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.printer_off = "\\018";
  dir.WriteSettingsRecords({record});
  dir.Play("7{Enter}\\027\\015{Enter}{Enter}");
  // Only field 7 was edited, yet the off parts are filled too: the whole file is rebuilt from the
  // record.
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), PrinterRecord("\x1b\x0f", "\x12", "\\027\\015", "\\018"));
}

TEST(PrinterFile, OnlyPrinterFieldsWriteIt) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  dir.Play("3{Enter}menu{Enter}{Enter}");
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), std::string());
}

struct RangeCase {
  const char* name;
  std::string typed;
};

class OutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, Refused) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const std::string keys = "7{Enter}{Esc}" + GetParam().typed + "{Enter}";
  const tools::PlayResult refused = dir.Play(keys);
  EXPECT_NE(RowText(refused.screen, 25).find("A printer code must be \\000 to \\255 - Press any key"),
            std::string::npos);
  EXPECT_EQ(Tones(refused.events), std::vector<std::string>{"tone 37 1"});
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), std::string());
  // Neither file has changed, so the range check comes before both writes.
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(SetupRecord::Defaults()));

  // The field is edited again; a good value is then taken.
  const tools::PlayResult again = dir.Play(keys + "x{Esc}\\018{Enter}{Enter}");
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), PrinterRecord("\x12", "", "\\018", ""));
  EXPECT_EQ(LastStart(again.events), kDefaultMenu);
}

// 256 is the first value too high, 1E3 is 1000, and 9D9 is nine thousand million, beyond a 32-bit
// integer. In SecondGroup the valid 027 does not save the entry: one bad group refuses all of it.
INSTANTIATE_TEST_SUITE_P(Groups, OutOfRange,
                         ::testing::Values(RangeCase{"TooHigh", "\\256"}, RangeCase{"Negative", "\\-01"},
                                           RangeCase{"Exponent", "\\1E3"}, RangeCase{"SecondGroup", "\\027\\300"},
                                           RangeCase{"DoubleExponent", "\\9D9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrinterFile, DamagedOtherFieldLeavesItsBadGroupOut) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.printer_off = "a\\999b";  // not typed through the editor
  dir.WriteSettingsRecords({record});
  dir.Play("7{Enter}\\027{Enter}{Enter}");
  // The range refusal applies to the field being accepted. In the other one, group \999 is dropped
  // from the raw part, leaving ab, while the typed part keeps the text as stored.
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), PrinterRecord("\x1b", "ab", "\\027", "a\\999b"));
}

}  // namespace
}  // namespace jex::setup::testing
