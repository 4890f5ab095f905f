// The files the build ships in <program dir>/samples: the data base laid out as the two
// programs read it, the settings they were generated with, the batch files and linked
// programs, the programs being what the generators write, and the tables' refusals.
#include <gtest/gtest.h>

#include <fstream>

#include "samples/sample_programs.h"
#include "samples/tests/sample_fixture.h"

namespace jex::samples::testing {
namespace {

std::vector<std::string> BatchLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; start < text.size(); start = end + 2) {
    end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class ShippedFiles : public SampleTest {};

// The 129-byte record: phone 0-14, name 15-39, the other fields 40-93, birthday 94-101,
// sex 102, spouse 103-127, status 128.
TEST_F(ShippedFiles, RecordsAreLaidOutAsTheProgramsReadThem) {
  const std::string data = dir.Read("PHONE.DAT");
  ASSERT_EQ(data.size(), sample.records.size() * 129);
  EXPECT_GE(sample.records.size(), 30u);
  int deleted = 0;
  for (size_t i = 0; i < sample.records.size(); ++i) {
    const std::string rec = data.substr(i * 129, 129);
    const std::vector<std::string>& r = sample.records[i];
    EXPECT_EQ(rec.substr(0, 15), basic::FixedWidth(r[0], 15)) << i;
    EXPECT_EQ(rec.substr(15, 25), basic::FixedWidth(r[1], 25)) << i;
    EXPECT_EQ(rec.substr(94, 8), basic::FixedWidth(r[4], 8)) << i;
    EXPECT_EQ(rec.substr(102, 1), basic::FixedWidth(r[5], 1)) << i;
    EXPECT_EQ(rec.substr(103, 25), basic::FixedWidth(r[6], 25)) << i;
    EXPECT_EQ(rec[128], r[7] == "D" ? 'D' : ' ') << i;
    deleted += rec[128] == 'D';
  }
  EXPECT_EQ(deleted, 1);
  // The form: header, stamp and seven fields; its exit program is "menu".
  const std::string form = dir.Read("PHONE.USE");
  ASSERT_EQ(form.size(), 9u * 119);
  EXPECT_EQ(form.substr(95, 8), "menu    ");
  const std::string settings = dir.Read("JEXS.DAT");
  ASSERT_EQ(settings.size(), 253u);
  EXPECT_EQ(settings.substr(29, 25), basic::FixedWidth("C:\\QB45\\", 25));
  EXPECT_EQ(settings.substr(87, 6), "BASDAT");
  EXPECT_EQ(settings.substr(202, 50), std::string(50, ' '));
}

TEST_F(ShippedFiles, CompilingBatchFilesAndLinkedPrograms) {
  for (const std::string program : {"PHBKR1", "PHBKI1"}) {
    EXPECT_EQ(BatchLines(dir.Read(program + ".BAT")),
              (std::vector<std::string>{"@echo off", "CLS", "C:\\QB45\\BC " + program + ".BAS /E/X/O/T/C:512;",
                                        "C:\\QB45\\LINK /EX " + program + "," + program + ",,C:\\QB45\\BCOM45",
                                        program + "  ", "exit"}));
    std::ifstream exe(BuiltSamples() / (program + ".EXE"));
    std::string first, second;
    std::getline(exe, first);
    std::getline(exe, second);
    EXPECT_EQ(first, "#!" + (tools::BuildProgramDir() / "jexqb").string() + " --linked");
    EXPECT_EQ(second, "JEXQB-LINKED " + (BuiltSamples() / (program + ".BAS")).string());
    EXPECT_FALSE(dir.Exists(program + ".OBJ"));
  }
  EXPECT_NE(dir.Read("MENU.BAS").find("SHELL \"JEXM\""), std::string::npos);
  EXPECT_FALSE(dir.Exists("PRINTER.DAT"));
  EXPECT_FALSE(dir.Exists(std::string(tools::kMailboxFile)));
}

// The shipped sources are what the generators write from the tables, byte for byte.
TEST_F(ShippedFiles, TheProgramsAreWhatTheGeneratorsWrite) {
  jex_test::TempDir fresh;
  WriteDataBase(sample, fresh.path());
  MakeSamplePrograms(sample, fresh.path());
  for (const char* source : {"PHBKR1.BAS", "PHBKI1.BAS"}) {
    const std::string made = fresh.Read(source);
    EXPECT_GT(made.size(), 10000u) << source;
    EXPECT_EQ(made, dir.Read(source)) << source;
  }
  EXPECT_NE(fresh.Read("PHBKR1.BAS").find("'  Date:   01-04-2027"), std::string::npos);
}

// A damaged table is refused with its file and line, not read in part.
TEST_F(ShippedFiles, ADamagedTableIsRefusedByFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"settings.txt", "colour = 7\n", "settings.txt:1: unknown setting \"colour\""},
      {"phone_form.txt", "header | A\n", "phone_form.txt:1: 10 cells expected, 2 found"},
      {"phone_form.txt", "header|P|P|T|S|A|menu|N|t|d\nfield|x|1|1|1|p|v|L|5||T|\n",
       "phone_form.txt:2: cell 2 is not a number: \"x\""},
      {"phone_lists.txt", "chart | 1\n", "phone_lists.txt:1: \"report\" or \"inquiry\" expected"},
      {"phone_book.txt", "1|2|3|4|5|6|7|X\n", "phone_book.txt:1: the status is \"D\" or empty"},
      {"phone_book.txt", "1|2|3|4|123456789|6|7|\n", "phone_book.txt:1: cell 5 is longer than its field"},
  };
  for (const Case& c : cases) {
    jex_test::TempDir tables;
    for (const char* name : {"settings.txt", "phone_form.txt", "phone_lists.txt", "phone_book.txt"})
      std::filesystem::copy_file(std::filesystem::path(JEX_SOURCE_DIR) / "samples" / name, tables.path() / name);
    tables.Write(c.file, c.text);
    try {
      ReadSample(tables.path());
      ADD_FAILURE() << c.file << " " << c.text;
    } catch (const SampleError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace jex::samples::testing
