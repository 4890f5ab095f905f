// The generated phone program run under the interpreter through "QBASIC /RUN" with key
// scripts: records added, changed, deleted and restored, the export, the printout and the
// re-sort, checked against the record layout byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "formgen/tests/generator_fixture.h"
#include "gen/data_file_fit.h"

#ifdef JEX_HAVE_SHELL
#include "shell/shell.h"
#endif

namespace jex::formgen {
namespace {

using test_support::GeneratorRun;

// A record of the phone form's data file: name (25), tel (8), amount (DOUBLE), status.
std::string Record(const std::string& name, const std::string& tel, double amount, char status = ' ') {
  std::string out = basic::FixedWidth(name, 25) + basic::FixedWidth(tel, 8);
  char bytes[8];
  std::memcpy(bytes, &amount, 8);  // the host is little-endian, as the file is
  out.append(bytes, 8);
  out += status;
  return out;
}

class PhoneRun : public ::testing::Test {
 protected:
  // Generates the phone program and runs it with the keys; the run ends when the
  // program does.
  dos::RunResult Play(char resort, const std::string& keys) {
    generator->skeleton = test_support::RealSkeleton();
    generator->header = test_support::PhoneHeader(resort, "DOS");
    generator->Run();
#ifdef JEX_HAVE_SHELL
    generator->shell = [](dos::Machine& m, const std::string& command) { return shell::RunCommand(m, command); };
#endif
    return generator->RunCommand("QBASIC /RUN PHONE.Q&Z", keys);
  }
  std::string Row(int row) const { return generator->Row(row); }

  std::unique_ptr<GeneratorRun> generator = std::make_unique<GeneratorRun>();
};

// Three records added, one changed, one deleted and restored, one deleted, an export and
// a printout, then the program is left.
const std::string kSession =
    "Smith{Enter}5551234{Enter}1234{Enter}"
    "Jones{Enter}5559876{Enter}25000{Enter}"
    "Adams{Enter}5550000{Enter}100{Enter}"
    "Jones{Enter}3{Enter}30000{Enter}{Enter}"
    "Smith{Enter}Dx"
    "Smith{Enter}y{Enter}"
    "Adams{Enter}Dx"
    "Jones{Enter}Ex{Enter}"
    "Jones{Enter}P{Enter}"
    "{Enter}";

TEST_F(PhoneRun, MaintainsTheDataFile) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  struct Case {
    char resort;
    std::string data;
  };
  const Case cases[] = {
      {'N', Record("Smith", "555-1234", 12.34) + Record("Jones", "555-9876", 300) +
                Record("Adams", "555-0000", 1, 'D')},
      {'Y', Record("Jones", "555-9876", 300) + Record("Smith", "555-1234", 12.34)},
  };
  for (const Case& c : cases) {
    generator = std::make_unique<GeneratorRun>();
    const dos::RunResult result = Play(c.resort, kSession);
    EXPECT_EQ(result.status, 0) << c.resort;
    EXPECT_FALSE(result.keys_exhausted) << c.resort;
    EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), c.data) << c.resort;
    EXPECT_EQ(generator->dir.ReadAnyCase("phone.exp"),
              "\"Smith                    \",\"555-1234\", 12.34\r\n"
              "\"Jones                    \",\"555-9876\", 300\r\n")
        << c.resort;
    EXPECT_EQ(generator->dir.ReadAnyCase("LPT1.PRN"), "Name                          Jones                    \r\n"
                                                 "Tel                           555-9876\r\n"
                                                 "Amount                         300 \r\n"
                                                 "\r\n")
        << c.resort;
    EXPECT_FALSE(generator->dir.Exists("phone.tmp"));
  }
}

TEST_F(PhoneRun, StepsThroughTheRecordsAndFields) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  // Two records; after Adams, the first in key order, PgDn at the key prompt shows the
  // next one, Smith. At its command line field 2 is chosen, Down steps to field 3, Down
  // past the last field saves the record; PgDn then runs past the end of the file.
  Play('N', "Smith{Enter}5551234{Enter}1234{Enter}Adams{Enter}5550000{Enter}100{Enter}"
            "{PgDn}2{Enter}{Esc}5554321{Down}{Esc}9900{Down}{PgDn}");
  EXPECT_EQ(Row(5), "    01-Name                 Smith");
  EXPECT_EQ(Row(25).substr(25), "End of file - Press any key");
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"),
            Record("Smith", "555-4321", 99) + Record("Adams", "555-0000", 1));
}

TEST_F(PhoneRun, RowTwentyFourNamesTheKeysOfTheMoment) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  const std::string key_prompt = " Enter a key, N)ext, <PgUp>, <PgDn> or <Enter> to end";
  const std::string command_line = " Enter FIELD #, A)ll, D)elete, E)xport, P)rint, <PgUp>, <PgDn> or <Enter>";
  const std::string field_keys = " Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>";
  const std::string added = "Smith{Enter}5551234{Enter}1234{Enter}";
  const struct {
    std::string keys, row24;
  } cases[] = {
      {"", key_prompt},
      {"Smith{Enter}", field_keys},
      {added, key_prompt},
      {added + "Smith{Enter}", command_line},
      {added + "Smith{Enter}3{Enter}", field_keys},
      {added + "Smith{Enter}A", field_keys},
      {added + "Smith{Enter}3", command_line},  // a field number waits for Enter
      {added + "Smith{Enter}3{Enter}{Enter}", command_line},
  };
  for (const auto& c : cases) {
    generator = std::make_unique<GeneratorRun>();
    Play('N', c.keys);
    EXPECT_EQ(Row(24).substr(0, c.row24.size()), c.row24) << c.keys;
  }
}

TEST_F(PhoneRun, ANumberDateIsCheckedByItsDigits) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  // A whole number with a date format that has separators: 139999 is no MM-DD-YY date and
  // is taken again, 120190 is; a date left at 0 passes, as a blank text date does.
  generator->fields[2] = test_support::Field(30, "born", "N", "6 ", "0 ", "DATE MM-DD-YY", "Born");
  Play('N', "Smith{Enter}5551234{Enter}139999{Enter}{Esc}120190{Enter}Jones{Enter}5559876{Enter}{Enter}{Enter}");
  auto record = [](const std::string& name, const std::string& tel, int32_t born) {
    std::string out = basic::FixedWidth(name, 25) + basic::FixedWidth(tel, 8);
    char bytes[4];
    std::memcpy(bytes, &born, 4);
    return out + std::string(bytes, 4) + " ";
  };
  EXPECT_TRUE(generator->HasEvent("tone 37 1"));
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), record("Smith", "555-1234", 120190) + record("Jones", "555-9876", 0));
}

TEST_F(PhoneRun, RefusesValuesOutsideTheirChecks) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  // An amount under the range's low bound is refused with the tone and taken again.
  Play('N', "Smith{Enter}5551234{Enter}50{Enter}{Esc}700{Enter}{Enter}");
  EXPECT_TRUE(generator->HasEvent("tone 37 1"));
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), Record("Smith", "555-1234", 7));
}

TEST_F(PhoneRun, ACheckedKeyStillTakesTheKeyPromptsCommands) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  // Whatever check the key carries, N steps to the next record (printed here), PgDn
  // steps on past the end of the file (its message sounds the one tone), and an empty
  // key ends the program; a typed key out of its range is refused.
  for (const char* attributes : {"RANGE A M", "LIMIT Smith,Jones", "DATE MM-DD-YY", "TIME DATESTAMP",
                                 "RIGHTJUSTIFY", "MASK ###"}) {
    SCOPED_TRACE(attributes);
    generator = std::make_unique<GeneratorRun>();
    generator->fields[0].attributes = attributes;
    generator->dir.Write("PHONE.DAT", Record("Jones", "555-9876", 300));
    const dos::RunResult result = Play('N', "N{Enter}P{Enter}{PgDn}{Enter}{Enter}");
    EXPECT_FALSE(result.keys_exhausted);
    EXPECT_EQ(generator->dir.ReadAnyCase("LPT1.PRN").substr(0, 35), "Name                          Jones");
    const auto& events = generator->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tone 37 1"), 1);
    EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), Record("Jones", "555-9876", 300));
  }
  generator = std::make_unique<GeneratorRun>();
  generator->fields[0].attributes = "RANGE A M";
  Play('N', "Smith{Enter}Adams{Enter}5550000{Enter}100{Enter}{Enter}");
  EXPECT_TRUE(generator->HasEvent("tone 37 1"));
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), Record("Adams", "555-0000", 1));
}

// A number is shown as it is stored, in its display format, once it is taken: here while
// Up has gone back to the field before it.
TEST_F(PhoneRun, ANumberIsShownAsStored) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  const struct {
    std::string typed, shown;
  } cases[] = {{"123456", "1234.56"}, {"-250.5", "-250.50"}, {"7", "0.07"}, {"{Esc}", "0.00"}};
  for (const auto& c : cases) {
    generator = std::make_unique<GeneratorRun>();
    generator->fields[2] = test_support::Field(30, "amount", "N", "7 ", "2 ", "", "Amount");
    Play('N', "Smith{Enter}5551234{Enter}" + c.typed + "{Up}");
    EXPECT_EQ(Row(7), "    03-Amount               " + std::string(11 - c.shown.size(), ' ') + c.shown) << c.typed;
    EXPECT_EQ(Row(24).substr(0, 13), " Active Keys:") << c.typed;  // tel is edited again
  }
}

// A message that does not wait ("Record added", the printing messages) leaves row 25 when
// the next record or field starts.
TEST_F(PhoneRun, MessagesWithoutAWaitLeaveRowTwentyFive) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  const std::string added = "Smith{Enter}5551234{Enter}100{Enter}";
  const struct {
    std::string keys, row25;
  } cases[] = {
      {added, "Record added"},
      {added + "J", "Record added"},  // still there while the next key is typed
      {added + "Jones{Enter}", ""},
      {added + "Smith{Enter}", ""},
      {added + "Adams{Enter}5550000{Enter}100{Enter}{PgDn}", ""},  // Smith, after Adams
      {added + "Smith{Enter}P", "Record printed"},
      {added + "Smith{Enter}P3{Enter}", ""},
      {added + "Smith{Enter}P{PgUp}", "Start of file - Press any key"},
  };
  for (const auto& c : cases) {
    generator = std::make_unique<GeneratorRun>();
    Play('N', c.keys);
    EXPECT_EQ(basic::LTrim(Row(25)), c.row25) << c.keys;
  }
}

// The command line's letters act at once, as the suite's editors' do; PgUp and PgDn too,
// and a field number is ended by Enter.
TEST_F(PhoneRun, CommandLettersActAtOnce) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  generator->dir.Write("PHONE.DAT", Record("Jones", "555-9876", 300) + Record("Smith", "555-1234", 12.34));
  Play('N', "Jones{Enter}p");
  EXPECT_EQ(generator->dir.ReadAnyCase("LPT1.PRN").substr(0, 35), "Name                          Jones");
  EXPECT_EQ(basic::LTrim(Row(25)), "Record printed");

  generator = std::make_unique<GeneratorRun>();
  generator->dir.Write("PHONE.DAT", Record("Jones", "555-9876", 300));
  Play('N', "Jones{Enter}d");
  EXPECT_EQ(basic::LTrim(Row(25)), "Record deleted - Press any key");
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), Record("Jones", "555-9876", 300, 'D'));

  generator = std::make_unique<GeneratorRun>();
  generator->dir.Write("PHONE.DAT", Record("Jones", "555-9876", 300));
  Play('N', "Jones{Enter}x1{Bksp}{Bksp}2");
  const auto& events = generator->events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "tone 37 1"), 2);  // x, and Backspace on nothing
  EXPECT_EQ(Row(24).substr(75, 3), "2");
}

// The re-sort on leaving starts from an empty temporary file: one left by an interrupted
// run (here longer than the data) brings none of its records back.
TEST_F(PhoneRun, TheReSortStartsFromAnEmptyTemporaryFile) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  generator->dir.Write("PHONE.DAT", Record("Smith", "555-1234", 1) + Record("Jones", "555-9876", 2));
  std::string stale;
  for (const char* name : {"Stale", "Old", "Gone", "Deleted"}) stale += Record(name, "555-0000", 9);
  generator->dir.Write("phone.tmp", stale);
  const dos::RunResult result = Play('Y', "{Enter}");
  EXPECT_FALSE(result.keys_exhausted);
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), Record("Jones", "555-9876", 2) + Record("Smith", "555-1234", 1));
  EXPECT_FALSE(generator->dir.Exists("phone.tmp"));
}

// A data file that is not a whole number of records (the form changed since it was
// written) is only read: the warning comes before any record, and adding, changing,
// deleting, restoring and the re-sort are refused with it; the file stays byte for byte.
TEST_F(PhoneRun, ADataFileThatDoesNotFitIsOnlyRead) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  const std::string warning = std::string(gen::kDataFileMisfitWarning) + " - Press any key";
  const std::string data = Record("Jones", "555-9876", 300) + Record("Adams", "555-0000", 1, 'D') + "xyz";
  const struct {
    std::string name, keys, row25;
  } cases[] = {
      {"at the start", "", warning},
      {"a new key", "xSmith{Enter}", warning},
      {"a field number", "xJones{Enter}2{Enter}", warning},
      {"all fields", "xJones{Enter}a", warning},
      {"delete", "xJones{Enter}d", warning},
      {"a deleted record", "xAdams{Enter}", "This record has been deleted - Press any key"},
      {"showing and printing", "xJones{Enter}p", "Record printed"},
      {"leaving", "xSmith{Enter}x2{Enter}xd{Enter}{Enter}", ""},
  };
  for (const auto& c : cases) {
    generator = std::make_unique<GeneratorRun>();
    generator->dir.Write("PHONE.DAT", data);
    const dos::RunResult result = Play('Y', c.keys);
    EXPECT_EQ(basic::LTrim(Row(25)), c.row25) << c.name;
    EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), data) << c.name;
    EXPECT_FALSE(generator->dir.Exists("phone.tmp")) << c.name;
  }
}

// The largest file the program lets grow, 32,766 records, opens again; a record more is
// refused with the message, and the re-sort on leaving (its progress past 29,790
// records) copies the whole file.
TEST_F(PhoneRun, TheLargestFileOpensAgainAndTakesNoMore) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  std::string sorted, reversed;
  for (int i = 1; i <= 32766; ++i) {
    const std::string n = std::to_string(i);
    const std::string record = Record("K" + std::string(5 - n.size(), '0') + n, "555-0000", 1);
    sorted += record;
    reversed.insert(0, record);
  }
  generator->dir.Write("PHONE.DAT", sorted);
  dos::RunResult result = Play('N', "Zed{Enter}");
  EXPECT_EQ(basic::LTrim(Row(25)), "Can not add any more records - Press any key");
  EXPECT_TRUE(result.keys_exhausted);
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), sorted);

  generator = std::make_unique<GeneratorRun>();
  generator->dir.Write("PHONE.DAT", reversed);
  result = Play('Y', "{Enter}");
  EXPECT_FALSE(result.keys_exhausted);  // no error message waited for a key
  EXPECT_EQ(generator->dir.ReadAnyCase("PHONE.DAT"), sorted);
  EXPECT_FALSE(generator->dir.Exists("phone.tmp"));
}

}  // namespace
}  // namespace jex::formgen
