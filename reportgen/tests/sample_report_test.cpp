// The phone-book report made by JEX5 and run in the interpreter: the generator's files,
// the start screen, the printed page with its heading and columns, and selection.
#include <gtest/gtest.h>

#include "gen/tests/listing_fixture.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::Person;

// Tests call Generate first, then start the generated program with Play's third argument, since
// the first names a generator and stays empty.
class SampleReport : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  SampleReport() {
    reports = {gen::listing_test::Report("1", "PHBKR1", "2,1,6,7", "2")};
    people = gen::listing_test::PhoneBook();
  }
  void Generate() {
    WriteFiles();
    // The second Enter leaves the summary without running the batch file; Right arrow would add
    // "shell PHBKR1.BAT" to the trace.
    const tools::PlayResult result = Play("JEX5", "{Enter}{Enter}");
    ASSERT_EQ(gen::listing_test::Trace(result), (std::vector<std::string>{"JEX4"}));
  }
};

TEST_F(SampleReport, WritesTheSourceAndTheBatchFile) {
  Generate();
  // No QuickBASIC directory is set here, so the batch file has an interpreter line instead of
  // compile and link lines.
  EXPECT_EQ(gen::listing_test::SplitLines(Read("PHBKR1.BAT")),
            (std::vector<std::string>{"@echo off", "CLS", "C:\\DOS\\QBASIC /RUN PHBKR1.Q&Z", "CLS", "exit"}));
  const std::vector<std::string> source = gen::listing_test::SplitLines(Read("PHBKR1.Q&Z"));
  // Must be an ASSERT: front() below needs a source that is not empty.
  ASSERT_GT(source.size(), 300u);
  EXPECT_EQ(source.front(), std::string(50, '\''));
  EXPECT_FALSE(Exists("PHBKR1.~S~"));
}

TEST_F(SampleReport, PrintsOnePageOfTheLiveRecordsByName) {
  Generate();
  const tools::PlayResult run = Play("", "{Enter}", "QBASIC /RUN PHBKR1.Q&Z");
  // The whole file is compared, so trailing blanks, CRLF and the closing form feed count. "jones"
  // stands between Baker and Smith because the sort ignores case; in byte order it would come
  // last.
  EXPECT_EQ(Read("LPT1.PRN"),
            "Run Date: 07-03-1995 14:05:09                                         Page:    1\r\n"
            "Program name: PHBKR1\r\n"
            "                               Phone Book Report\r\n"
            "\r\n"
            "Name                         Phone Number       Sex    Spouse\r\n" +
                std::string(80, '=') + "\r\n"
                "Baker                        555-2222           F      Carl                     \r\n"
                "jones                        555-9876           F      Bob                      \r\n"
                "Smith                        555-1234           M      Ann                      \r\n"
                "\x0c");
  (void)run;
}

TEST_F(SampleReport, TheStartScreenAndThePromptBox) {
  Generate();
  // With no keys given, the play ends while the prompt is still waiting, which leaves the start
  // screen to be examined.
  const tools::PlayResult run = Play("", "", "QBASIC /RUN PHBKR1.Q&Z");
  auto cell = [&run](int row, int col) { return run.screen.cell(row, col); };
  // Reads n characters rightwards and ignores colour: text(2, 31, 17) covers columns 31 to 47.
  auto text = [&run](int row, int col, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += static_cast<char>(run.screen.cell(row, col + static_cast<int>(i)).ch);
    return out;
  };
  // The title bar: half-blocks in 4 on 1, the title on cyan at column 31, the shadow.
  EXPECT_EQ(cell(1, 25).ch, 220);
  EXPECT_EQ(cell(1, 25).attr, 0x14);
  EXPECT_EQ(text(2, 31, 17), "Phone Book Report");
  EXPECT_EQ(cell(2, 31).attr, 0x30);
  // The mask 0x70 keeps the background bits only, so the shadow must be black whatever its
  // foreground.
  EXPECT_EQ(cell(3, 24).attr & 0x70, 0x00);
  EXPECT_EQ(text(5, 26, 28), "Date: 07-03-1995    14:05:09");
  // The program name is padded to 8 characters, hence the two blanks after PHBKR1.
  EXPECT_EQ(text(6, 26, 28), "Program name:       PHBKR1  ");
  EXPECT_EQ(text(7, 26, 29), "Data file name:     PHONE.DAT");
  // The count covers all 4 records in the file, although only three are printed.
  EXPECT_EQ(text(8, 26, 22), "Number of records:  4 ");
  // The prompt box: its top edge, the shadow on the left and below, the text black on cyan.
  EXPECT_EQ(cell(10, 25).ch, 220);
  EXPECT_EQ(cell(10, 54).ch, 220);
  // 219 is the full block and 220 the lower half block of code page 437.
  EXPECT_EQ(cell(11, 24).ch, 219);
  EXPECT_EQ(cell(14, 24).ch, 219);
  EXPECT_EQ(cell(14, 53).ch, 219);
  EXPECT_EQ(cell(12, 54).attr, 0x30);
  EXPECT_EQ(text(11, 26, 28), "Please check to see that the");
  EXPECT_EQ(text(12, 26, 17), "printer is ready.");
  EXPECT_EQ(text(13, 26, 29), "A)bort, Sel, <ENTER> to cont.");
}

TEST_F(SampleReport, ADataFileThatDoesNotFitIsShownReadOnly) {
  Generate();
  // Three extra bytes leave a part record at the end. This has to follow Generate, whose
  // WriteFiles lays down the data file.
  dir.Write("PHONE.DAT", Read("PHONE.DAT") + "xyz");
  const tools::PlayResult run = Play("", "", "QBASIC /RUN PHBKR1.Q&Z");
  EXPECT_NE(run.screen_text.find("Data file does not fit the record length - Read only"),
            std::string::npos);
}

}  // namespace
}  // namespace jex::reportgen
