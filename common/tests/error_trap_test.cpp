// The error trap: its screen per program, the wait for Enter, closing the files, the way
// out, and the source generators' resumption after "file not found".
#include "common/error_trap.h"

#include "basic/text.h"
#include "testing/harness.h"

namespace {

using jex_test::Harness;

struct TrapCase {
  const char* program;
  const jex::ErrorTrapStyle* style;
  const char* row1;
  const char* row2;
  const char* row3;     // where the typed line is echoed
  const char* started;  // "" when the program ends
};

TEST(UnexpectedError, ShowsTextsThenEndsOrStarts) {
  const TrapCase cases[] = {
      {"JEX4/JEX7", &jex::kDefinitionEditorTrap, "Unexpected error  62",
       "Please note this error number and consult the QuickBASIC manual!", "ok", ""},
      {"JEX1", &jex::kFormHeaderTrap, "Unexpected error  62",
       "Please note this error number and notify your QuickBASIC Manual!", "ok", ""},
      {"JEXS", &jex::kSetupTrap, "Unexpected error  62",
       "Please note this error number and consult your QuickBASIC Manual!", "ok", "C:\\JEX\\JEXM"},
      {"JEX3", &jex::kFormGeneratorTrap, "error  62", "? ok", "", "C:\\JEX\\JEX4"},
      {"JEX5", &jex::kReportGeneratorTrap, "Unexpected error number: 62", "Please consult your QuickBasic Manual",
       "ok", "C:\\JEX\\JEXM"},
  };
  for (const TrapCase& c : cases) {
    Harness h("ok{Enter}");
    h.m().screen.print("left over");
    h.m().files.open("A.DAT", dos::FileMode::Random, 3, 10);
    std::string started;
    bool ended = false;
    try {
      jex::UnexpectedError(h.m(), *c.style, 62, "C:\\JEX\\");
    } catch (const dos::HandOver& hand_over) {
      started = hand_over.path;
    } catch (const dos::ProgramEnd&) {
      ended = true;
    }
    EXPECT_EQ(basic::RTrim(h.text(1)), c.row1) << c.program;
    EXPECT_EQ(basic::RTrim(h.text(2)), c.row2) << c.program;
    EXPECT_EQ(basic::RTrim(h.text(3)), c.row3) << c.program;
    EXPECT_EQ(started, c.started) << c.program;
    EXPECT_EQ(ended, std::string(c.started).empty()) << c.program;
    EXPECT_FALSE(h.m().files.is_open(3)) << c.program;
  }
}

TEST(UnexpectedError, WaitsAndClearsScrollWindow) {
  Harness h("abc{Bksp}{Left}{Enter}");
  h.m().screen.locate(3, 1);
  h.m().screen.print("title row");
  h.m().screen.view_print(6, 22);
  EXPECT_THROW(jex::UnexpectedError(h.m(), jex::kDefinitionEditorTrap, 5, ""), dos::ProgramEnd);
  EXPECT_EQ(basic::RTrim(h.text(3)), "title row");
  EXPECT_EQ(basic::RTrim(h.text(6)), "Unexpected error  5");
  EXPECT_EQ(basic::RTrim(h.text(8)), "ab");
  EXPECT_TRUE(h.m().keyboard.exhausted());
}

TEST(RunWithErrorTrap, TrapGetsTheProgramDirectory) {
  Harness h("{Enter}");
  std::string program_dir = "C:\\OLD\\";
  try {
    jex::RunWithErrorTrap(h.m(), jex::kSetupTrap, program_dir, [&] {
      program_dir = "D:\\NEW\\";
      throw dos::Error(25);
    });
    FAIL() << "the trap returned";
  } catch (const dos::HandOver& hand_over) {
    EXPECT_EQ(hand_over.path, "D:\\NEW\\JEXM");
  }
  EXPECT_EQ(basic::RTrim(h.text(1)), "Unexpected error  25");
}

TEST(RunWithErrorTrap, ABodyThatEndsNormallyShowsNothing) {
  Harness h;
  bool ran = false;
  jex::RunWithErrorTrap(h.m(), jex::kFormHeaderTrap, "", [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(basic::RTrim(h.text(1)), "");
}

TEST(ResumeAfterFileNotFound, GeneratorsGoOnWithoutIt) {
  for (const jex::ErrorTrapStyle* style : {&jex::kFormGeneratorTrap, &jex::kReportGeneratorTrap}) {
    Harness h;
    bool include_open = true;
    const bool done = jex::ResumeAfterFileNotFound(*style, include_open, [&] {
      h.m().files.open("MISSING.INC", dos::FileMode::Input, 4);
    });
    EXPECT_FALSE(done);
    EXPECT_FALSE(include_open);
    EXPECT_EQ(basic::RTrim(h.text(1)), "");  // nothing shown
    EXPECT_TRUE(h.m().events().empty());
  }
}

TEST(ResumeAfterFileNotFound, OtherErrorsAndTrapsPassItOn) {
  bool include_open = true;
  auto fails_with = [](int code) { return [code] { throw dos::Error(code); }; };
  EXPECT_THROW(jex::ResumeAfterFileNotFound(jex::kFormGeneratorTrap, include_open, fails_with(62)), dos::Error);
  EXPECT_THROW(jex::ResumeAfterFileNotFound(jex::kSetupTrap, include_open, fails_with(53)), dos::Error);
  EXPECT_TRUE(include_open);
  EXPECT_TRUE(jex::ResumeAfterFileNotFound(jex::kFormGeneratorTrap, include_open, [] {}));
  EXPECT_TRUE(include_open);
}

}  // namespace
