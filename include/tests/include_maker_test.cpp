// The include file maker: which names match, the include file it makes (or leaves alone),
// the editor command, the boxes, and the form program's include file end to end.
#include "include/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/definitions/definition_record.h"
#include "common/active_name.h"
#include "common/records/setup_record.h"
#include "gen/include_template.h"
#include "testing/env_setting.h"
#include "testing/phone_form.h"
#include "testing/standard.h"
#include "testing/suite_dir.h"
#include "tools/player.h"

namespace jex::include {
namespace {

// A definition record with a program name, deleted or not.
std::string Definition(int number, const std::string& program, bool deleted = false) {
  definitions::ReportDefinitionRecord r;
  r.key = definitions::DefinitionKey(std::to_string(number));
  r.program_name = program;
  r.deleted_flag = deleted ? 'D' : ' ';
  const definitions::DefinitionRecordBytes b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

std::string TemplateText() {
  std::string out;
  for (std::string_view line : gen::kIncludeTemplate) out += std::string(line) + "\r\n";
  return out;
}

// The phone form (header program PHONE) with reports RPT1 and RPT2 (RPT2 deleted) and
// inquiry INQ1; JEX9 run with the keys and the mailbox.
class MakerRun : public jex_test::SuiteDir {
 public:
  MakerRun() {
    set_program_dir(dir.path() / "jex");
    settings.program_dir = "";
    settings.quickbasic_dir = "C:\\QB45\\";
  }
  // The settings and the form.
  void WriteFiles() {
    WriteSettingsRecord(settings);
    WriteForm(header, fields);
  }
  void WriteDefinitions() {
    dir.Write("PHONE.US1", Definition(1, "RPT1") + Definition(2, "RPT2", true));
    dir.Write("PHONE.US2", Definition(1, "INQ1"));
  }
  dos::RunResult RunMaker(std::string_view keys, std::string db = "PHONE") {
    WriteFiles();
    return Run(RunJex9, keys, db);
  }

  SetupRecord settings = SetupRecord::Defaults();
  FormHeaderRecord header = jex_test::PhoneHeader();
  std::vector<FieldDefinitionRecord> fields = jex_test::PhoneFields();
};

struct MatchCase {
  std::string name;
  std::string keys;
  std::string include_file;  // the file made and edited; "" when none
  int tones = 0;
};

class MatchTest : public testing::TestWithParam<MatchCase> {};

// A name found in any definition file (a deleted record too) gets its include file from
// the template and the QuickBASIC editor on it; a name that matches nothing shows the box
// and is asked again, and nothing is written.
TEST_P(MatchTest, MakesAndEdits) {
  const MatchCase& c = GetParam();
  MakerRun run;
  run.WriteDefinitions();
  run.RunMaker(c.keys);
  EXPECT_EQ(run.starts(), std::vector<std::string>{(run.program_dir() / "jexm").string()});
  EXPECT_EQ(run.tones(), c.tones);
  if (c.include_file.empty()) {
    EXPECT_TRUE(run.shells().empty());
  } else {
    EXPECT_EQ(run.shells(), std::vector<std::string>{"shell C:\\QB45\\qb.exe " + c.include_file});
    EXPECT_EQ(run.dir.Read(c.include_file), TemplateText());
  }
  std::vector<std::string> inc_files;
  for (const auto& e : std::filesystem::directory_iterator(run.dir.path()))
    if (e.path().extension() == ".INC") inc_files.push_back(e.path().filename().string());
  EXPECT_EQ(inc_files.size(), c.include_file.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MatchTest,
    testing::Values(MatchCase{"FormProgram", "PHONE{Enter}", "PHONE.INC"},
                    MatchCase{"Report", "RPT1{Enter}", "RPT1.INC"},
                    MatchCase{"DeletedReport", "RPT2{Enter}", "RPT2.INC"},
                    MatchCase{"Inquiry", "INQ1{Enter}", "INQ1.INC"},
                    // Exact comparison: the stored names are upper case.
                    MatchCase{"OtherCaseThenBlank", "rpt1{Enter}{Enter}{Esc}{Enter}", "", 1},
                    MatchCase{"UnknownThenReport", "NOPE{Enter}{Enter}{Esc}INQ1{Enter}", "INQ1.INC", 1},
                    // A name with an extension or a path is refused before any look-up.
                    MatchCase{"ExtensionRefused", "RPT1.BA{Enter}{Enter}{Esc}{Enter}", "", 1},
                    MatchCase{"PathRefused", "..\\X{Enter}{Enter}{Esc}{Enter}", "", 1},
                    MatchCase{"Blank", "{Enter}", ""}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(IncludeMaker, TheBoxesAndPromptsStandWhereTheyShould) {
  MakerRun run;
  run.RunMaker("NOPE{Enter}");
  EXPECT_EQ(run.Row(2).substr(24), " Make 3gl Language Routines");
  EXPECT_EQ(run.Row(10).substr(19, 38), " Enter the name for the Include file? ");
  EXPECT_EQ(run.Row(12).substr(24), "< Do not enter the extension >");
  EXPECT_EQ(run.Row(19).substr(6), "JEX cannot proceed.  The name entered is not the name of a FORM,  \xB3");
  EXPECT_EQ(run.Row(21).substr(6, 44), "JEX program name.  Press <Enter> to contine.");
}

TEST(IncludeMaker, AnExistingIncludeFileIsLeftAsItIs) {
  MakerRun run;
  run.WriteDefinitions();
  run.dir.Write("RPT1.INC", "BeforeProgram:\r\nPRINT 1\r\n");
  run.RunMaker("RPT1{Enter}");
  EXPECT_EQ(run.dir.Read("RPT1.INC"), "BeforeProgram:\r\nPRINT 1\r\n");
  EXPECT_EQ(run.shells(), std::vector<std::string>{"shell C:\\QB45\\qb.exe RPT1.INC"});
}

// An editor that cannot be started (status 127) is reported and waited for before the
// menu, instead of a blank screen that flashes past; an editor that ran goes straight on.
TEST(IncludeMaker, AnEditorThatCannotStartIsReported) {
  for (const int status : {127, 0}) {
    MakerRun run;
    run.shell = [status](dos::Machine&, const std::string&) { return status; };
    run.WriteDefinitions();
    run.RunMaker("RPT1{Enter}");
    const bool failed = status == 127;
    EXPECT_EQ(run.Row(25), failed ? std::string(19, ' ') + "Cannot start the editor - Press any key" : "")
        << status;
    EXPECT_EQ(run.starts().size(), failed ? 0u : 1u) << status;
    EXPECT_EQ(run.tones(), failed ? 1 : 0) << status;
    if (failed) {
      run.RunMaker("RPT1{Enter}x");
      EXPECT_EQ(run.starts(), std::vector<std::string>{(run.program_dir() / "jexm").string()});
    }
  }
}

// The look-up reads only the files that are there: no empty definition file appears.
TEST(IncludeMaker, TheNameCheckCreatesNoDefinitionFile) {
  MakerRun run;
  run.RunMaker("RPT1{Enter}{Enter}{Esc}{Enter}");
  EXPECT_FALSE(run.dir.Exists("PHONE.US1"));
  EXPECT_FALSE(run.dir.Exists("PHONE.US2"));
  EXPECT_EQ(run.tones(), 1);
}

TEST(IncludeMaker, TheEditorCommandFollowsTheSettings) {
  struct Case {
    std::string compiler, qbasic, command;
  };
  const Case cases[] = {{"C:\\QB45\\", "C:\\DOS\\", "shell C:\\QB45\\qb.exe RPT1.INC"},
                        {"", "C:\\DOS\\", "shell C:\\DOS\\qbasic.exe RPT1.INC"},
                        {"", "", "shell "}};
  for (const Case& c : cases) {
    MakerRun run;
    run.settings.quickbasic_dir = c.compiler;
    run.settings.qbasic_dir = c.qbasic;
    run.WriteDefinitions();
    run.RunMaker("RPT1{Enter}");
    EXPECT_EQ(run.shells(), std::vector<std::string>{c.command}) << c.command;
  }
}

// The form generator merges <db>.INC: whichever of the form program's two names is typed,
// that is the file made, and a header program name other than the data base name is said.
TEST(IncludeMaker, FormRoutinesGoToTheDataBaseIncludeFile) {
  for (const std::string typed : {"PHBOOK", "PHONE"}) {
    MakerRun run;
    run.header.program_name = "PHBOOK";
    run.RunMaker(typed + "{Enter}{Enter}");
    EXPECT_EQ(run.shells(), std::vector<std::string>{"shell C:\\QB45\\qb.exe PHONE.INC"}) << typed;
    EXPECT_TRUE(run.dir.Exists("PHONE.INC")) << typed;
    EXPECT_FALSE(run.dir.Exists("PHBOOK.INC")) << typed;
  }
  MakerRun run;
  run.header.program_name = "PHBOOK";
  run.RunMaker("PHBOOK{Enter}");
  EXPECT_EQ(run.Row(19).substr(6, 54), "The form program's routines are kept in PHONE.INC, the");
}

TEST(IncludeMaker, AskedForTheDataBaseWhenTheMailboxIsEmpty) {
  MakerRun run;
  run.WriteDefinitions();
  // A reserved name is refused with the tone, then the real one is taken.
  run.RunMaker("JEXS{Enter}{Enter}{Esc}PHONE{Enter}INQ1{Enter}", "");
  EXPECT_EQ(run.tones(), 1);
  EXPECT_EQ(ReadActiveName(*run.machine), "PHONE");
  EXPECT_EQ(run.shells(), std::vector<std::string>{"shell C:\\QB45\\qb.exe INQ1.INC"});
}

// Through the player: JEX9 runs the QuickBASIC editor stand-in on PHONE.INC (headless, the
// stand-in records the file it would open); the user's routine written under
// BeforeProgram: is then merged by the form generator into PHONE's program.
TEST(IncludeMaker, EditedFileIsMergedByTheFormGenerator) {
  MakerRun run;
  run.WriteFiles();
  tools::PlayOptions options;
  options.dir = run.dir.path();
  options.program = "JEX9";
  options.mailbox = "PHONE";
  options.keys = "PHONE{Enter}";
  options.max_programs = 1;
  const tools::PlayResult played = tools::Play(options);
  EXPECT_EQ(std::count(played.events.begin(), played.events.end(), "shell C:\\QB45\\qb.exe PHONE.INC"), 1);
  EXPECT_EQ(std::count(played.events.begin(), played.events.end(),
                       "edit " + (run.dir.path() / "PHONE.INC").string()), 1);
  std::string include = run.dir.Read("PHONE.INC");
  const std::string label = "BeforeProgram:     ' Before the first executable line\r\n";
  ASSERT_NE(include.find(label), std::string::npos);
  include.insert(include.find(label) + label.size(), "PRINT \"from the include file\"\r\n");
  run.dir.Write("PHONE.INC", include);

  std::ofstream(run.program_dir() / "maint.skl", std::ios::binary) << jex_test::SourceSkeleton("maint.skl");
  // The form generator, the same way, with the real skeleton in the run's program directory.
  options.program = "JEX3";
  options.keys = "{Enter}{Enter}";
  options.program_dir = run.program_dir();
  tools::Play(options);
  EXPECT_NE(run.dir.Read("PHONE.Q&Z").find("PRINT \"from the include file\""), std::string::npos);
}

}  // namespace
}  // namespace jex::include
