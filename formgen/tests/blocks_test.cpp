// The blocks generated after each chunk, read from a run over a skeleton of one marker
// line per chunk: declarations, data file and index, screen, input, record access, exit,
// export, print, re-sort, the merge file and the include sections at their places.
#include <gtest/gtest.h>

#include <map>

#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::Field;
using test_support::GeneratorRun;
using Lines = std::vector<std::string>;

const std::string kBar = "\xB3";

TEST(Blocks, DeclarationsOfThePhoneForm) {
  GeneratorRun run;
  run.Run();
  EXPECT_EQ(run.Block(1), (Lines{"TYPE RTphone" + std::string(33, ' ') + "'Define Variables for file phone",
                                 "   who AS STRING * 25", "   tel AS STRING * 8 ", "   amount AS DOUBLE"}));
  EXPECT_EQ(run.Block(2), Lines{"TYPE ITphone" + std::string(33, ' ') + "'Define Index for file phone"});
  EXPECT_EQ(run.Block(3), Lines{"   who AS STRING * 25"});
  EXPECT_EQ(run.Block(4), (Lines{"DIM SHARED f7.2$", "DIM SHARED phone AS RTphone", "f7.2$ = \"########.##\""}));
  EXPECT_EQ(run.Block(5), Lines{"OPEN \"PHONE.DAT\" FOR RANDOM AS #1 LEN = LEN(phone)"});
  EXPECT_EQ(run.Block(6), (Lines{"numofrec = LOF(1) \\ LEN(phone)",
                             "IF LOF(1) MOD LEN(phone) <> 0 THEN readonly$ = \"Data file does not fit the record "
                             "length - Read only - Press any key\""}));
  EXPECT_EQ(run.Block(7), Lines{"DIM SHARED index(1 to maxrec) AS ITphone"});
  EXPECT_EQ(run.Block(8), Lines{"      GET #1, recnum, phone"});
  EXPECT_EQ(run.Block(9), Lines{"      index(recnum).who = phone.who"});
  EXPECT_EQ(run.Block(13), (Lines{"phone.who = \"\"", "phone.tel = \"\"", "phone.amount = 0", "phone.sts = \"\""}));
  EXPECT_FALSE(run.dir.Exists("PHONE.MRG"));
}

TEST(Blocks, NumericFormatsAndMemberTypes) {
  GeneratorRun run;
  run.fields = {Field(10, "who"), Field(20, "a", "N", "7 ", "2 "), Field(30, "b", "N", "7 ", "2 "),
                Field(40, "c", "N", "4 ", "0 "), Field(50, "d", "N", "5 ", "0 "), Field(60, "e", "N", "3 ", "1 ")};
  run.Run();
  EXPECT_EQ(run.Block(1), (Lines{"TYPE RTphone" + std::string(33, ' ') + "'Define Variables for file phone",
                                 "   who AS STRING * 10", "   a AS DOUBLE", "   b AS DOUBLE", "   c AS INTEGER",
                                 "   d AS LONG", "   e AS SINGLE"}));
  EXPECT_EQ(run.Block(4), (Lines{"DIM SHARED f7.2$", "DIM SHARED f4.0$", "DIM SHARED f5.0$", "DIM SHARED f3.1$",
                                 "DIM SHARED phone AS RTphone", "f7.2$ = \"########.##\"", "f4.0$ = \"#####\"",
                                 "f5.0$ = \"######\"", "f3.1$ = \"####.#\""}));
}

TEST(Blocks, MergeFileOfThePhoneForm) {
  GeneratorRun run;
  run.skeleton = test_support::RealSkeleton();  // a program that passes the check
  run.settings.merge_flag = "Y";
  run.Run();
  EXPECT_EQ(test_support::SplitLines(run.dir.Read("PHONE.MRG")),
            (Lines{"REM ----- Start of File phone.  Replace XX with file number -----",
                   "TYPE RTphone" + std::string(33, ' ') + "'Define Variables for file phone",
                   "   who AS STRING * 25",
                   "   tel AS STRING * 8 ",
                   "   amount AS DOUBLE",
                   "   sts AS STRING * 1",
                   "END TYPE",
                   "TYPE ITphone" + std::string(33, ' ') + "'Define Index for file phone",
                   "   recnum as INTEGER",
                   "   who AS STRING * 25",
                   "END TYPE",
                   "DIM SHARED f7.2$",
                   "DIM SHARED phone AS RTphone",
                   "f7.2$ = \"########.##\"",
                   "OPEN \"PHONE.DAT\" FOR RANDOM AS #XX LEN = LEN(phone)",
                   "norphone = LOF(XX) \\ LEN(phone)",
                   "DIM SHARED idxphone (1 to norphone) AS ITphone",
                   "IF norphone <> 0 THEN",
                   "   For recnum = 1 to norphone",
                   "      GET #XX, recnum, phone",
                   "      idxphone(recnum).recnum = recnum",
                   "      idxphone(recnum).who = phone.who",
                   "   NEXT",
                   "END IF",
                   "",
                   "REM -----  End of File phone Definition -----"}));
}

TEST(Blocks, TitleBox) {
  struct Case {
    std::string title, sub_title;
    Lines position, lines;
  };
  const Case cases[] = {
      {"Phone Book", "Names and Numbers", {"LOCATE 1, 29"},
       {"PRINT \"" + kBar + std::string(19, ' ') + kBar + "\"", "LOCATE 1, 35", "PRINT \"Phone Book\"", "LOCATE 2, 29",
        "PRINT \"" + kBar + std::string(19, ' ') + kBar + "\"", "LOCATE 2, 31", "PRINT \"Names and Numbers\""}},
      {std::string(25, 'T'), "", {"LOCATE 1, 25"},
       {"PRINT \"" + kBar + std::string(27, ' ') + kBar + "\"", "LOCATE 1, 27", "PRINT \"" + std::string(25, 'T') + "\""}},
      {"", "", {"LOCATE 1, 38"}, {"PRINT \"" + kBar + "  " + kBar + "\"", "LOCATE 1, 40", "PRINT \"\""}},
      {"Bob's \"Best\"", "", {"LOCATE 1, 32"},
       {"PRINT \"" + kBar + std::string(14, ' ') + kBar + "\"", "LOCATE 1, 34",
        "PRINT \"Bob's \" + CHR$(34) + \"Best\" + CHR$(34) + \"\""}},
  };
  for (const Case& c : cases) {
    GeneratorRun run;
    run.header.title = c.title;
    run.header.sub_title = c.sub_title;
    run.Run();
    EXPECT_EQ(run.Block(10), c.position) << c.title;
    EXPECT_EQ(run.Block(11), c.lines) << c.title;
  }
}

// Kept fields: the key, a NOMAINT field, a FILEONLY field and two maintainable fields.
GeneratorRun& RunWithUnmaintainedFields(GeneratorRun& run) {
  run.fields = {Field(10, "who", "L", "10", "  ", "UPPERCASE"), Field(20, "code", "L", "4 ", "  ", "NOMAINT"),
                Field(30, "stamp", "L", "8 ", "  ", "FILEONLY"), Field(40, "city"),
                Field(50, "total", "N", "5 ", "0 ")};
  run.include = "Field2:\r\nREM field 2\r\nField3:\r\nREM field 3\r\n";
  run.Run();
  return run;
}

TEST(Blocks, OneNumberingForPromptsDispatchAndStepping) {
  GeneratorRun run;
  RunWithUnmaintainedFields(run);
  EXPECT_EQ(run.Block(12), (Lines{"LOCATE  5, 5: PRINT \"01-Prompt 10           \"",
                                  "LOCATE  7, 5: PRINT \"   Prompt 30           \"",
                                  "LOCATE  8, 5: PRINT \"02-Prompt 40           \"",
                                  "LOCATE  9, 5: PRINT \"03-Prompt 50           \""}));
  EXPECT_EQ(run.Block(16), (Lines{"   CASE \"2\"", "      GOTO fld20" + std::string(29, ' ') + "'Prompt 40" +
                                                       std::string(21, ' '),
                                  "   CASE \"3\"", "      GOTO fld30" + std::string(29, ' ') + "'Prompt 50" +
                                                       std::string(21, ' ')}));
  const Lines blocks = run.Block(20);
  ASSERT_GE(blocks.size(), 4u);
  EXPECT_EQ(blocks[0], "fld20:" + std::string(39, ' ') + "'Prompt 40" + std::string(21, ' '));
  EXPECT_EQ(blocks[1], "tracfld = 2");
  EXPECT_EQ(blocks[2], "LOCATE  8,  29");
  EXPECT_EQ(blocks[3], "REM field 2");
  EXPECT_NE(std::find(blocks.begin(), blocks.end(), "tracfld = 3"), blocks.end());
  EXPECT_NE(std::find(blocks.begin(), blocks.end(), "REM field 3"), blocks.end());
  EXPECT_EQ(std::find(blocks.begin(), blocks.end(), "LOCATE 25, 1"), blocks.end());
  EXPECT_EQ(run.Block(21), Lines{"   IF tracfld + 1 > 3 THEN"});
  EXPECT_EQ(run.Block(22), Lines{"tracfld = 2"});
  // NOMAINT: cleared, exported and printed, but not shown.
  EXPECT_EQ(run.Block(30).size(), 10u);
  EXPECT_EQ(run.Block(31), (Lines{"LOCATE 5, 29: PRINT phone.who     ", "LOCATE 7, 29: PRINT phone.stamp   ",
                                  "LOCATE 8, 29: PRINT phone.city    ",
                                  "LOCATE 9, 29: PRINT USING f5.0$; phone.total   "}));
  EXPECT_EQ(run.Block(33).size(), 7u);
  EXPECT_EQ(run.Block(39).size(), 5u);
}

TEST(Blocks, ANomaintKeyIsShownWithItsValue) {
  GeneratorRun run;
  run.fields = test_support::PhoneFields();
  run.fields[0].attributes = "NOMAINT";
  run.Run();
  const Lines prompts = run.Block(12);
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts[0], "LOCATE  5, 5: PRINT \"01-Name                \"");
  const Lines values = run.Block(31);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values[0], "LOCATE 5, 29: PRINT phone.who     ");
}

TEST(Blocks, NoMaintainableFields) {
  GeneratorRun run;
  run.fields = {Field(10, "who"), Field(20, "code", "L", "4 ", "  ", "NOMAINT"),
                Field(30, "stamp", "L", "8 ", "  ", "FILEONLY")};
  run.Run();
  EXPECT_EQ(run.Block(16), Lines{});
  EXPECT_EQ(run.Block(20), Lines{});
  EXPECT_EQ(run.Block(21), Lines{"   IF tracfld + 1 > 1 THEN"});
  EXPECT_EQ(run.Block(22), Lines{"tracfld = 0"});
}

TEST(Blocks, NewKeyInputAndTests) {
  GeneratorRun run;
  run.fields = test_support::PhoneFields();
  run.fields[0].attributes = "LIMIT Smith,Jones";
  run.include = "AfterNewKey:\r\nREM after the key\r\n";
  run.Run();
  EXPECT_EQ(run.Block(14), (Lines{"new:", "LOCATE  5,  29",
                                  "newkey$ = getinput$(phone.who, 25, \"L\", 0, 0, \"\", act$, mode$)",
                                  "REM after the key",
                                  "IF act$ = \"\" AND RTRIM$(newkey$) <> \"\" AND UCASE$(RTRIM$(newkey$)) <> \"N\" THEN",
                                  "if INSTR(\"Smith,Jones\", RTRIM$(newkey$)) = 0 THEN sound 37,1: GOTO new",
                                  "END IF"}));
  EXPECT_EQ(run.Block(15), (Lines{"IF newkey$ = \"" + std::string(25, ' ') + "\" GOTO fin",
                                  "IF UCASE$(newkey$) = \"N" + std::string(24, ' ') + "\" THEN"}));
  EXPECT_EQ(run.Block(17), Lines{"      phone.sts = \"D\""});
  EXPECT_EQ(run.Block(18), Lines{"      KILL \"phone.exp\""});
  EXPECT_EQ(run.Block(19), Lines{"      GET #1, recnum, phone"});
  EXPECT_EQ(run.Block(23), (Lines{"PUT #1, index(recnum).recnum, phone", "phone.sts = \"\""}));
  EXPECT_EQ(run.Block(24), Lines{"   IF index(recnum).who = newkey$ THEN GOTO io10"});
  EXPECT_EQ(run.Block(25), Lines{"   phone.who = newkey$"});
  EXPECT_EQ(run.Block(26), (Lines{"GET #1, index(recnum).recnum, phone", "IF phone.sts = \"D\" THEN"}));
  EXPECT_EQ(run.Block(27), (Lines{"      phone.sts = \"\"", "      PUT #1, index(recnum).recnum, phone"}));
}

TEST(Blocks, InputBlocksOfThePhoneForm) {
  GeneratorRun run;
  run.Run();
  EXPECT_EQ(run.Block(20),
            (Lines{"fld20:" + std::string(39, ' ') + "'Tel" + std::string(27, ' '),
                   "tracfld = 2",
                   "LOCATE  6,  29",
                   "phone.tel = getinput$(phone.tel, 8 , \"L\", 0, 0, \"\", act$, mode$)",
                   "LOCATE 25, 1",
                   "PRINT STRING$(80, \" \");",
                   "IF phone.tel = \"        \" AND mode$ <> \"C\" THEN",
                   "   GOTO start",
                   "END IF",
                   "mask phone.tel, \"###-####\"",
                   "LOCATE  6,  29: PRINT phone.tel",
                   "IF mode$ = \"C\" OR act$ <> \"\" GOTO add",
                   "",
                   "fld30:" + std::string(39, ' ') + "'Amount" + std::string(24, ' '),
                   "tracfld = 3",
                   "LOCATE  7,  29",
                   "IF mode$ = \"N\" THEN",
                   "amount$ = STRING$( 11, \" \")",
                   "ELSE",
                   "amount$ = STR$(phone.amount) + STRING$( 11, \" \")",
                   "END IF",
                   "phone.amount = VAL(getinput$(amount$, 11, \"N\", 7, 2, f7.2$, act$, mode$))",
                   "IF phone.amount < 1 OR phone.amount > 500 THEN sound 37,1: GOTO fld30",
                   "IF mode$ = \"C\" OR act$ <> \"\" GOTO add",
                   ""}));
}

TEST(Blocks, TheFirstFieldsEmptyTestOfANumber) {
  GeneratorRun run;
  run.fields = {Field(10, "who"), Field(20, "n", "N", "4 ", "0 ")};
  run.Run();
  const Lines block = run.Block(20);
  EXPECT_NE(std::find(block.begin(), block.end(), "IF phone.n = 0 AND mode$ <> \"C\" THEN"), block.end());
}

TEST(Blocks, ExitProgram) {
  struct Case {
    std::string exit_program;
    Lines before, after;
  };
  const Case cases[] = {
      {"menu", {"RUN \"menu\""}, {"RUN \"menu\""}},
      {"DOS", {}, {}},
      {"dos", {}, {}},
      {"", {}, {}},
      {"a\"b", {"RUN \"a\" + CHR$(34) + \"b\""}, {"RUN \"a\" + CHR$(34) + \"b\""}},
  };
  for (const Case& c : cases) {
    GeneratorRun run;
    run.header.exit_program = c.exit_program;
    run.Run();
    EXPECT_EQ(run.Block(28), c.before) << c.exit_program;
    EXPECT_EQ(run.Block(29), c.after) << c.exit_program;
  }
}

TEST(Blocks, ValuesExportAppendPrintAndSort) {
  GeneratorRun run;
  run.Run();
  EXPECT_EQ(run.Block(30), (Lines{"LOCATE  5, 29", "PRINT STRING$(25, \" \")", "LOCATE  6, 29", "PRINT STRING$(8, \" \")",
                                  "LOCATE  7, 29", "PRINT STRING$(11, \" \")"}));
  EXPECT_EQ(run.Block(31), (Lines{"LOCATE 5, 29: PRINT phone.who     ", "LOCATE 6, 29: PRINT phone.tel     ",
                                  "LOCATE 7, 29: PRINT USING f7.2$; phone.amount  "}));
  EXPECT_EQ(run.Block(32), Lines{"OPEN \"phone.exp\" FOR OUTPUT AS #2"});
  EXPECT_EQ(run.Block(33), (Lines{"GET #1, i, phone", "if phone.sts = \"D\" THEN GOTO nexexp",
                                  "data$ = q$ + phone.who + q$ + \",\"", "data$ = data$ + q$ + phone.tel + q$ + \",\"",
                                  "data$ = data$ + STR$(phone.amount) "}));
  EXPECT_EQ(run.Block(34), Lines{"PUT #1, numofrec, phone"});
  EXPECT_EQ(run.Block(35), Lines{"   index(numofrec).who = newkey$"});
  EXPECT_EQ(run.Block(36), Lines{"   PUT #1, index(recnum).recnum, phone"});
  EXPECT_EQ(run.Block(37), (Lines{"get #1, index(recnum).recnum, phone", "IF phone.sts = \"D\" THEN"}));
  EXPECT_EQ(run.Block(38), (Lines{"      phone.sts = \"\"", "      PUT #1, index(recnum).recnum, phone"}));
  EXPECT_EQ(run.Block(39), (Lines{"LPRINT TAB(1);\"Name" + std::string(26, ' ') + "\";phone.who     ",
                                  "LPRINT TAB(1);\"Tel" + std::string(27, ' ') + "\";phone.tel     ",
                                  "LPRINT TAB(1);\"Amount" + std::string(24, ' ') + "\";phone.amount  "}));
  EXPECT_EQ(run.Block(40), Lines{});
  EXPECT_EQ(run.Block(41), Lines{"         IF index(I).who > index(I + offset).who THEN"});
  EXPECT_EQ(run.Block(42), Lines{});
}

TEST(Blocks, ExportOfTwoTextFields) {
  GeneratorRun run;
  run.fields = {Field(10, "who"), Field(20, "city")};
  run.Run();
  EXPECT_EQ(run.Block(33), (Lines{"GET #1, i, phone", "if phone.sts = \"D\" THEN GOTO nexexp",
                                  "data$ = q$ + phone.who + q$ + \",\"", "data$ = data$ + q$ + phone.city + q$ "}));
}

TEST(Blocks, ResortBlockOnlyWhenAsked) {
  for (char flag : {'Y', 'y', 'N', ' '}) {
    GeneratorRun run;
    run.header.resort_flag = flag;
    run.Run();
    const Lines block = run.Block(40);
    if (flag == 'Y' || flag == 'y') {
      // The temporary file is emptied first; the count of tenths is a LONG; the data file
      // is replaced by NAME once the copy is complete.
      ASSERT_EQ(block.size(), 44u);
      EXPECT_EQ(block[0], "KILL \"phone.tmp\"");
      EXPECT_EQ(block[1], "OPEN \"phone.tmp\" FOR RANDOM AS #3 LEN = LEN(phone)");
      EXPECT_EQ(block[17], "percomplete& = tenpercent");
      EXPECT_EQ(block[22], "   GET #1, index(x).recnum, phone");
      EXPECT_EQ(block[28], "         percomplete& = percomplete& + tenpercent");
      EXPECT_EQ(block[31], "         LOCATE 15, 29: PRINT completed; \"Percent Completed\";");
      EXPECT_EQ(block[34], "   IF phone.sts = \"D\" GOTO next1");
      EXPECT_EQ(block[41], "KILL \"phone.dat\"");
      EXPECT_EQ(block[42], "NAME \"phone.tmp\" AS \"phone.dat\"");
      EXPECT_EQ(block[43], "COLOR 7, 0");
    } else {
      EXPECT_EQ(block, Lines{}) << flag;
    }
  }
}

TEST(Blocks, QuotesInPromptsAndAttributes) {
  GeneratorRun run;
  run.fields = {Field(10, "who", "L", "10", "  ", "", "Say \"hi\""),
                Field(20, "size", "L", "1 ", "  ", "LIMIT S,\"M\"", "Size")};
  run.Run();
  EXPECT_EQ(run.Block(12)[0], "LOCATE  5, 5: PRINT \"01-Say \" + CHR$(34) + \"hi\" + CHR$(34) + \"            \"");
  EXPECT_EQ(run.Block(39)[0], "LPRINT TAB(1);\"Say \" + CHR$(34) + \"hi\" + CHR$(34) + \"" + std::string(22, ' ') +
                                  "\";phone.who     ");
  const Lines block = run.Block(20);
  EXPECT_NE(std::find(block.begin(), block.end(),
                      "if INSTR(\"S,\" + CHR$(34) + \"M\" + CHR$(34) + \"\", RTRIM$(phone.size)) = 0 THEN sound 37,1: "
                      "GOTO fld20"),
            block.end());
}

// A skeleton with mask lines in chunks 14, 15, 20 and 21: they are kept only once a MASK
// field has been met, the key's after chunk 14, another field's after chunk 20.
TEST(Blocks, MaskLinesFollowTheFirstMaskField) {
  auto skeleton = [] {
    std::string out;
    for (int k = 1; k <= 42; ++k) {
      out += "'@" + std::to_string(k) + "\r\n";
      if (k == 14 || k == 15 || k == 20 || k == 21) out += "Y' REM mask " + std::to_string(k) + "\r\n";
      out += "XX\r\n";
    }
    return out;
  };
  struct Case {
    std::string name;
    std::string key_attributes, tel_attributes;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {"no mask field", "", "", {}},
      {"a mask on the key", "MASK #########################", "", {15, 20, 21}},
      {"a mask on a later field", "", "MASK ###-####", {21}},
  };
  for (const Case& c : cases) {
    GeneratorRun run;
    run.skeleton = skeleton();
    run.fields[0].attributes = c.key_attributes;
    run.fields[1].attributes = c.tel_attributes;
    run.Run();
    const Lines source = run.SourceLines();
    std::vector<int> kept;
    for (int k : {14, 15, 20, 21})
      if (std::find(source.begin(), source.end(), "REM mask " + std::to_string(k)) != source.end()) kept.push_back(k);
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

TEST(Blocks, IncludeSectionsAtTheirPlaces) {
  GeneratorRun run;
  std::string include;
  const std::map<std::string, int> sections = {
      {"Declaritive", 1},  {"BeforeProgram", 5}, {"DuringIndexBuild", 8}, {"BeforeScreen", 10},
      {"AfterScreen", 12}, {"AfterNewKey", 14},  {"Field2", 20},          {"BeforeExit", 28},
      {"Subroutine", 29},  {"JobStream", 0},     {"BeforePrintLine", 0},  {"AfterPrintLine", 0}};
  for (const auto& [label, chunk] : sections) include += label + ":\r\nREM " + label + "\r\n";
  run.include = include;
  run.header.exit_program = "DOS";
  run.Run();
  const Lines source = run.SourceLines();
  for (const auto& [label, chunk] : sections) {
    const bool merged = std::find(source.begin(), source.end(), "REM " + label) != source.end();
    EXPECT_EQ(merged, chunk != 0) << label;
    if (chunk == 0) continue;
    const Lines block = run.Block(chunk);
    EXPECT_NE(std::find(block.begin(), block.end(), "REM " + label), block.end()) << label;
  }
  EXPECT_EQ(run.Block(1).front(), "REM Declaritive");
  EXPECT_EQ(run.Block(8), (Lines{"      GET #1, recnum, phone", "REM DuringIndexBuild"}));
  EXPECT_EQ(run.Block(10).front(), "REM BeforeScreen");
  EXPECT_EQ(run.Block(12).back(), "REM AfterScreen");
}

TEST(Blocks, WithoutIncludeFileNoSection) {
  GeneratorRun with;
  with.include = "Subroutine:\r\nREM mine\r\n";
  with.Run();
  GeneratorRun without;
  without.Run();
  Lines a = with.SourceLines();
  a.erase(std::find(a.begin(), a.end(), "REM mine"));
  EXPECT_EQ(a, without.SourceLines());
}

}  // namespace
}  // namespace jex::formgen
