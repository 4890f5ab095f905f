// JEX3's run played by key scripts: the boxes, the checks made before any file is
// written, the files it writes, the summary, the exit box and the error trap.
#include <gtest/gtest.h>

#include "formgen/generator.h"
#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::Field;
using test_support::GeneratorRun;
using Lines = std::vector<std::string>;

// Tests with a single scenario use the member run. Those that loop over cases build a new
// GeneratorRun for each case, so files, screen rows and recorded events of one case can't satisfy
// the checks of the next.
class GeneratorTest : public ::testing::Test {
 protected:
  // The path is built from the program directory of the member run, so it matches starts() of that
  // run and not of a GeneratorRun made inside a test.
  std::string Jex(char c) const { return run.program_dir().string() + "/JEX" + c; }
  uint8_t Attr(int row, int col) const { return run.machine->screen.cell(row, col).attr; }
  GeneratorRun run;
};

TEST_F(GeneratorTest, NoActiveDataBase) {
  // The empty second argument leaves the mailbox without a name; the x answers the error box.
  run.Run("x", "");
  EXPECT_TRUE(run.HasEvent("tone 37 1"));
  // The frame is 68 characters wide: 3 for the corner and two dashes, 19 for the title, 45 dashes
  // and the right corner. It covers string positions 5 to 72, which leaves the 66 characters from
  // position 6 for the text.
  EXPECT_EQ(run.Row(21).substr(5), "\xDA\xC4\xC4[JEX Help - Error ]" + std::string(45, '\xC4') + "\xBF");
  EXPECT_EQ(run.Row(22).substr(6, 66), "JEX cannot proceed!  A file has not been selected with Option (1).");
  // Comparing the whole list checks two things at once: that JEX2 was started, and that nothing
  // else was.
  EXPECT_EQ(run.starts(), std::vector<std::string>{Jex('2')});
  EXPECT_FALSE(run.dir.Exists("PHONE.BAT"));
}

// A name from the mailbox that fails the name check is none: JEXS would have made JEXS.DAT
// (the settings) the new program's data file and JEXS.BAT beside it.
TEST_F(GeneratorTest, MailboxNameOfTheSuiteIsNoActiveDataBase) {
  // Each name fails in its own way: one is a program of the suite, one a DOS device name with
  // letters added, and one leads out of the directory. All must end in the same box as an empty
  // mailbox.
  for (const char* name : {"JEXS", "PRINTER", "../x"}) {
    SCOPED_TRACE(name);
    GeneratorRun named;
    named.Run("x", name);
    EXPECT_EQ(named.Row(22).substr(6, 66), "JEX cannot proceed!  A file has not been selected with Option (1).");
    EXPECT_FALSE(named.dir.Exists("JEXS.BAT"));
    EXPECT_FALSE(named.dir.Exists("PRINTER.BAT"));
  }
}

TEST_F(GeneratorTest, WarningBoxAndItsRefusal) {
  // Any key but Enter refuses the box, so this one key ends the run before a source or batch file
  // exists.
  run.Run("x");
  EXPECT_EQ(run.Row(2).substr(24), "          Jexforge");
  EXPECT_EQ(run.Row(21).substr(5, 22), "\xDA\xC4\xC4[  JEX - WARNING  ]");
  EXPECT_EQ(Attr(21, 10), dos::Screen::make_attribute(12, 9));
  EXPECT_EQ(run.Row(23).substr(6),
            basic::FixedWidth("files will be named PHONE with extensions of: DAT, Q&Z and BAT.", 66) + "\xB3");
  EXPECT_EQ(run.Row(24).substr(6, 56), "Press <Enter> to continue or any other key to exit.     ");
  // The two cells lie in the same line of text, one within the letters of Enter and one just past
  // them, so the pair shows that the key name has a colour of its own.
  EXPECT_EQ(Attr(24, 14), dos::Screen::make_attribute(27, 9));
  EXPECT_EQ(Attr(24, 19), dos::Screen::make_attribute(3, 9));
  EXPECT_EQ(run.starts(), std::vector<std::string>{Jex('2')});
  EXPECT_FALSE(run.dir.Exists("PHONE.Q&Z"));
  EXPECT_FALSE(run.dir.Exists("PHONE.BAT"));
}

// A refused form leaves the outputs of an earlier run as they were.
TEST_F(GeneratorTest, RefusedFormsLeaveEarlierOutputs) {
  struct Case {
    std::string name;
    std::vector<FieldDefinitionRecord> fields;
    std::string line1;
  };
  // A record flagged D is still in the form file. Together with the DEFINE field it makes two
  // records, yet the case gets the message of the single field: the minimum counts kept fields,
  // not records. The last two cases, with two usable fields, get past that count and fail a later
  // check.
  FieldDefinitionRecord deleted = Field(20, "tel");
  deleted.deleted_flag = 'D';
  const Case cases[] = {
      {"one field", {Field(10, "who")}, "You have not entered the minimum number of prompts in Option one. "},
      {"no kept field", {Field(10, "a", "L", "5 ", "  ", "DEFINE"), deleted},
       "You have not entered the minimum number of prompts in Option one. "},
      {"a numeric key", {Field(10, "n", "N", "4 ", "0 "), Field(20, "who")},
       "The first prompt (10) becomes the index: it must be of type L."},
      {"a bad variable name", {Field(10, "who"), Field(20, "my var")},
       "Prompt 20: variable name \"my var\" is not a valid name."},
  };
  for (const Case& c : cases) {
    GeneratorRun r;
    // With the merge flag off, PHONE.MRG would stay untouched in any run, and its check below
    // would prove nothing.
    r.settings.merge_flag = "Y";
    r.fields = c.fields;
    for (const char* name : {"PHONE.Q&Z", "PHONE.BAT", "PHONE.MRG"}) r.dir.Write(name, "earlier");
    // Enter accepts the warning box and x answers the error box that follows it.
    r.Run("{Enter}x");
    EXPECT_EQ(r.Row(21).substr(5, 22), "\xDA\xC4\xC4[ JEX - USE Error ]") << c.name;
    // The text is padded to 66 characters before the frame's side. A line1 may not be longer than
    // that, because the subtraction is unsigned and would wrap to a huge count; the message about
    // the minimum is exactly 66 long and gets no padding.
    EXPECT_EQ(r.Row(22).substr(6), basic::RTrim(c.line1 + std::string(66 - c.line1.size(), ' ') + "\xB3"))
        << c.name;
    EXPECT_TRUE(r.HasEvent("tone 37 1")) << c.name;
    for (const char* name : {"PHONE.Q&Z", "PHONE.BAT", "PHONE.MRG"}) EXPECT_EQ(r.dir.Read(name), "earlier") << c.name;
    EXPECT_EQ(r.starts(), std::vector<std::string>{r.program_dir().string() + "/JEX2"}) << c.name;
  }
}

// Extensions that would make the source or the new program's data file overwrite
// another file of the data base stop the run before anything is written.
TEST_F(GeneratorTest, ExtensionsOfOtherFilesAreRefused) {
  const struct {
    std::string data, source, line1;
  } cases[] = {
      {"USE", "Q&Z", "The data extension USE belongs to another file of PHONE."},
      {"EXP", "Q&Z", "The data extension EXP belongs to another file of PHONE."},
      {"EXE", "BAS", "The data extension EXE belongs to another file of PHONE."},
      {"DAT", "US1", "The source extension US1 belongs to another file of PHONE."},
      {"DAT", "BAT", "The source extension BAT belongs to another file of PHONE."},
      {"BAS", "BAS", "The data and the source extensions are both BAS."},
  };
  for (const auto& c : cases) {
    GeneratorRun r;
    r.settings.data_ext = c.data;
    r.settings.source_ext = c.source;
    r.source_name = "PHONE." + c.source;
    for (const char* name : {"PHONE.US1", "PHONE.BAT"}) r.dir.Write(name, "earlier");
    r.Run("{Enter}x");
    // The title fits the frame: its corner stands over the sides' column 73.
    EXPECT_EQ(r.Row(21).substr(5, 68), "\xDA\xC4\xC4[JEX - Setup Error]" + std::string(45, '\xC4') + "\xBF") << c.line1;
    EXPECT_EQ(r.Row(22)[72], '\xB3') << c.line1;
    EXPECT_EQ(r.Row(22).substr(6, c.line1.size()), c.line1);
    EXPECT_TRUE(r.HasEvent("tone 37 1")) << c.line1;
    for (const char* name : {"PHONE.US1", "PHONE.BAT"}) EXPECT_EQ(r.dir.Read(name), "earlier") << c.line1;
    // The form file must keep its 595 bytes. In the USE case it is the very file that the new
    // program's data would have taken over.
    EXPECT_EQ(r.dir.Read("PHONE.USE").size(), 5u * 119) << c.line1;
    EXPECT_EQ(r.starts(), std::vector<std::string>{r.program_dir().string() + "/JEX2"}) << c.line1;
  }
}

TEST_F(GeneratorTest, AFormFileThatDidNotExistIsRefused) {
  // WriteFiles then leaves out PHONE.USE, and the run must answer with the same box as for an
  // unusable form.
  run.write_form = false;
  run.Run("{Enter}x");
  EXPECT_EQ(run.Row(21).substr(5, 22), "\xDA\xC4\xC4[ JEX - USE Error ]");
  EXPECT_FALSE(run.dir.Exists("PHONE.Q&Z"));
}

TEST_F(GeneratorTest, MissingOrShortSkeletonStopsTheRun) {
  struct Case {
    std::string name;
    bool write;
    std::string skeleton, line1;
  };
  // The missing and the empty skeleton are different cases: write = false leaves no file at all
  // and gives the read error, while an empty file can be read and is reported as 0 chunks.
  const Case cases[] = {
      {"missing", false, "", "JEX cannot read its skeleton file:"},
      {"41 chunks", true, test_support::MarkerSkeleton(41), "The skeleton file holds 41 of the 42 chunks that JEX needs:"},
      {"empty", true, "", "The skeleton file holds 0 of the 42 chunks that JEX needs:"},
  };
  for (const Case& c : cases) {
    GeneratorRun r;
    r.write_skeleton = c.write;
    r.skeleton = c.skeleton;
    r.dir.Write("PHONE.Q&Z", "earlier");
    r.Run("{Enter}x");
    EXPECT_EQ(r.Row(21).substr(5, 22), "\xDA\xC4\xC4[ JEX - SKL Error ]") << c.name;
    EXPECT_EQ(r.Row(22).substr(6, c.line1.size()), c.line1) << c.name;
    EXPECT_EQ(r.Row(23).substr(6, 66), basic::FixedWidth((r.program_dir() / "maint.skl").string(), 66)) << c.name;
    EXPECT_EQ(r.dir.Read("PHONE.Q&Z"), "earlier") << c.name;
    EXPECT_FALSE(r.dir.Exists("PHONE.BAT")) << c.name;
  }
}

TEST_F(GeneratorTest, BatchFileInEachMode) {
  // Setting this directory is what turns the batch file from running the source under QBASIC to
  // compiling and linking it. The directory is put straight before the program name, so it has to
  // end in a backslash.
  run.settings.quickbasic_dir = "C:\\QB45\\";
  // The batch file is written only for a source that passes the check, which the marker skeleton's
  // source does not.
  run.skeleton = test_support::RealSkeleton();
  run.Run();
  EXPECT_EQ(run.dir.Read("PHONE.BAT"),
            "@echo off\r\nCLS\r\nC:\\QB45\\BC PHONE.Q&Z /E/X/O/T/C:512;\r\n"
            "C:\\QB45\\LINK /EX PHONE,PHONE,,C:\\QB45\\BCOM45\r\nphone\r\nexit\r\n");

  GeneratorRun interpret;
  interpret.skeleton = test_support::RealSkeleton();
  interpret.settings.qbasic_dir = "C:\\DOS\\";
  interpret.Run();
  EXPECT_EQ(interpret.dir.Read("PHONE.BAT"), "CLS\r\nC:\\DOS\\QBASIC /RUN PHONE.Q&Z\r\nCLS\r\nexit\r\n");

  GeneratorRun presets;
  presets.skeleton = test_support::RealSkeleton();
  presets.write_settings = false;
  presets.Run();
  EXPECT_EQ(presets.dir.Read("PHONE.BAT"), "CLS\r\nc:\\dos\\QBASIC /RUN PHONE.Q&Z\r\nCLS\r\nexit\r\n");
}

TEST_F(GeneratorTest, ExtensionsAndTheMergeFlag) {
  struct Case {
    std::string source_ext, data_ext, merge;
    std::string source, data;
    bool merge_file;
  };
  // Blank extensions become Q&Z and DAT, lower case is raised, and trailing blanks are dropped, so
  // "BA " gives PHONE.BA. The merge flag counts in either case; N and a blank both mean no merge
  // file.
  const Case cases[] = {
      {"   ", "   ", "Y", "PHONE.Q&Z", "PHONE.DAT", true},
      {"bas", "xyz", "y", "PHONE.BAS", "PHONE.XYZ", true},
      {"BA ", "D  ", "N", "PHONE.BA", "PHONE.D", false},
      {"Q&Z", "DAT", " ", "PHONE.Q&Z", "PHONE.DAT", false},
  };
  for (const Case& c : cases) {
    GeneratorRun r;
    r.settings.source_ext = c.source_ext;
    r.settings.data_ext = c.data_ext;
    r.settings.merge_flag = c.merge;
    // The re-sort is what puts the KILL and NAME lines looked for below into the generated
    // program.
    r.header.resort_flag = 'Y';
    // Source() has to look for the file under this case's extension, or it would turn to
    // PHONE.ERR.
    r.source_name = c.source;
    r.skeleton = test_support::RealSkeleton();
    r.Run();
    ASSERT_TRUE(r.dir.Exists(c.source)) << c.source;
    // Dropping the 6 characters of "PHONE." leaves the extension: PHONE.XYZ gives xyz, and the
    // program must then hold KILL "phone.xyz".
    const std::string e = basic::LCase(c.data.substr(6));
    for (const std::string& line : {"OPEN \"" + c.data + "\" FOR RANDOM AS #1 LEN = LEN(phone)",
                                    "KILL \"phone." + e + "\"", "NAME \"phone.tmp\" AS \"phone." + e + "\""})
      EXPECT_TRUE(r.HasLine(line)) << line;
    EXPECT_EQ(r.dir.Exists("PHONE.MRG"), c.merge_file) << c.merge;
    EXPECT_EQ(r.Row(8), "     Data file name:         " + c.data +
                            (c.merge_file ? "     Merge file name:        PHONE.MRG" : ""));
  }
}

TEST_F(GeneratorTest, SummaryAndLineCount) {
  run.skeleton = test_support::RealSkeleton();
  run.Run();
  // The expected count is taken from the written file itself, so the summary is held to the real
  // output and a changed skeleton needs no new number here.
  const size_t lines = run.SourceLines().size();
  EXPECT_EQ(run.Row(7), "     Program name:           PHONE.Q&Z     Batch file name:        PHONE.BAT");
  EXPECT_EQ(run.Row(10), "     Title:                  Phone Book");
  EXPECT_EQ(run.Row(11), "     Sub Title:              Names and Numbers");
  EXPECT_EQ(run.Row(13), "     Author:                 Pat Smith");
  EXPECT_EQ(run.Row(15), "     Number of Source lines: " + std::to_string(lines));
  EXPECT_EQ(run.Row(17), "     Use file name:          PHONE.USE");
  EXPECT_EQ(run.Row(18), "     Created:                07-03-1995 14:05:09");
  EXPECT_EQ(run.Row(19), "     Modified:");
}

TEST_F(GeneratorTest, ExitBoxKeys) {
  struct Case {
    std::string key;
    bool runs_batch;
  };
  // The box acts on a single key, without a closing Enter. Only Right runs the batch file; Enter
  // takes the choice that does not, and every key ends in JEX2.
  const Case cases[] = {{"{Right}", true}, {"{Left}", false}, {"{Enter}", false}, {"x", false}};
  for (const Case& c : cases) {
    GeneratorRun r;
    r.skeleton = test_support::RealSkeleton();
    r.Run("{Enter}" + c.key);
    EXPECT_EQ(r.Row(21).substr(5, 22), "\xDA\xC4\xC4[JEX Help - <Exit>]") << c.key;
    EXPECT_EQ(r.machine->screen.cell(23, 26).attr, dos::Screen::make_attribute(27, 9));
    EXPECT_EQ(r.HasEvent("shell PHONE.BAT"), c.runs_batch) << c.key;
    EXPECT_EQ(r.starts(), std::vector<std::string>{r.program_dir().string() + "/JEX2"}) << c.key;
  }
}

TEST(ProgressBar, GrowsWithTheShareWrittenUpToItsWidth) {
  struct Case {
    long lines;
    int estimate;
    int cells;
  };
  // The bar has 42 cells and rounds to the nearest: 119 of 1000 lines is 4.998 cells and shows 5,
  // 1 line is 0.042 and shows none. The estimate can be too low, so 1300 of 1000, which would be
  // 54.6 cells, stops at 42.
  const Case cases[] = {{0, 1000, 0},    {1, 1000, 0},      {500, 1000, 21},  {1000, 1000, 42},
                        {999, 1000, 42}, {1300, 1000, 42},  {30000, 1000, 42}, {119, 1000, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(gen::ProgressBarCells(c.lines, 1.0f / static_cast<float>(c.estimate)), c.cells) << c.lines;
}

// A data file that the new records (42 bytes for the phone form) do not fit gets a second
// box after the warning; Enter goes on, any other key goes back with nothing written. A
// file that fits, or none, gets no box. The data file itself is never touched.
TEST_F(GeneratorTest, AMisfitDataFileIsAnnounced) {
  const struct {
    std::string name;
    long bytes;  // -1: no data file
    std::string keys;
    // 2 * 42 + 5 is 89 bytes, two records and a remainder of 5. The key scripts count the boxes:
    // warning, misfit and exit take three Enters, and a file that fits needs two.
    bool generated;
  } cases[] = {
      {"misfit, Enter", 2 * 42 + 5, "{Enter}{Enter}{Enter}", true},
      {"misfit, another key", 2 * 42 + 5, "{Enter}x", false},
      {"two whole records", 2 * 42, "{Enter}{Enter}", true},
      {"no data file", -1, "{Enter}{Enter}", true},
  };
  for (const auto& c : cases) {
    GeneratorRun r;
    r.skeleton = test_support::RealSkeleton();
    // The test for -1 must come before the cast, which would turn it into an enormous length.
    if (c.bytes >= 0) r.dir.Write("PHONE.DAT", std::string(static_cast<size_t>(c.bytes), 'x'));
    const dos::RunResult result = r.Run(c.keys);
    EXPECT_FALSE(result.keys_exhausted) << c.name;  // a box more or less would take a key
    EXPECT_EQ(r.dir.Exists("PHONE.Q&Z"), c.generated) << c.name;
    // The box can be read only after a refused run, since in a finished one the exit box has been
    // drawn over the same rows.
    if (!c.generated) {
      EXPECT_EQ(r.Row(21).substr(5, 22), "\xDA\xC4\xC4[  JEX - WARNING  ]") << c.name;
      EXPECT_EQ(r.Row(22).substr(6, 57), "PHONE.DAT does not fit the new record length of 42 bytes:") << c.name;
      EXPECT_EQ(r.Row(23).substr(6, 62), "the new program will only read it. Export it with the old one.") << c.name;
      EXPECT_EQ(r.starts(), std::vector<std::string>{r.program_dir().string() + "/JEX2"}) << c.name;
    }
    if (c.bytes >= 0) {
      EXPECT_EQ(r.dir.Read("PHONE.DAT"), std::string(static_cast<size_t>(c.bytes), 'x')) << c.name;
    }
  }
}

TEST_F(GeneratorTest, OtherErrorsTrapAndStartJex4) {
  // A directory in the place of the source can't be opened for writing, which raises BASIC's error
  // 75, a path or file access error. The trap hands over to JEX4, unlike the refusals above, which
  // go back to JEX2.
  std::filesystem::create_directory(run.dir.path() / "PHONE.Q&Z");
  run.Run("{Enter}{Enter}");
  EXPECT_EQ(run.Row(1), "error  75");
  EXPECT_EQ(run.Row(2), "?");
  EXPECT_EQ(run.starts(), std::vector<std::string>{Jex('4')});
}

}  // namespace
}  // namespace jex::formgen
