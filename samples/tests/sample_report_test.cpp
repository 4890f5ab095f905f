// The shipped phone-book report PHBKR1 run on the sample data and on larger files: its
// prompt keys, the sorting message, the pages with their headings and columns, Esc while
// printing, the selection dialog, and the job-stream run that ends without "menu".
#include <gtest/gtest.h>

#include "samples/tests/sample_fixture.h"

namespace jex::samples::testing {
namespace {

// The printed pages cut at their form feeds; the text after the last one is the last entry.
std::vector<std::string> Pages(const std::string& printed) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t ff = printed.find('\f'); ff != std::string::npos; ff = printed.find('\f', start)) {
    pages.push_back(printed.substr(start, ff - start));
    start = ff + 1;
  }
  pages.push_back(printed.substr(start));
  return pages;
}

std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = page.find("\r\n"); end != std::string::npos; end = page.find("\r\n", start)) {
    lines.push_back(page.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, page.size()) << "a page ends with a line end";
  return lines;
}

// The six heading lines of page `page`; the time is the one the page's first line shows.
std::vector<std::string> Heading(const std::string& first_line, int page) {
  const std::string time = first_line.substr(21, 8);
  const std::string number = basic::RightJustify(std::to_string(page), 4);
  return {"Run Date: 03-15-2027 " + time + std::string(41, ' ') + "Page: " + number,
          "Program name: PHBKR1",
          std::string(31, ' ') + "Phone Book Report",
          "",
          "Name" + std::string(25, ' ') + "Phone Number" + std::string(7, ' ') + "Sex" + std::string(4, ' ') + "Spouse",
          std::string(80, '=')};
}

std::string Detail(const std::vector<std::string>& r) {
  return basic::FixedWidth(r[1], 25) + "    " + basic::FixedWidth(r[0], 15) + "    " + basic::FixedWidth(r[5], 1) +
         "      " + basic::FixedWidth(r[6], 25);
}

class ShippedReport : public SampleTest {};

TEST_F(ShippedReport, PrintsTheLiveRecordsByNameOnOnePage) {
  const SampleRun run = Run("PHBKR1.BAT", "{Enter}");
  // The batch file compiles and links the program again and runs it.
  EXPECT_TRUE(Has(run.events, "shell PHBKR1.BAT"));
  const std::vector<std::string> pages = Pages(run.printed);
  ASSERT_EQ(pages.size(), 2u) << run.printed;
  EXPECT_EQ(pages[1], "");  // the closing form feed, without a line end after it
  const std::vector<std::string> lines = Lines(pages[0]);
  ASSERT_GE(lines.size(), 6u);
  std::vector<std::string> expected = Heading(lines[0], 1);
  for (const auto& r : SortedLivePeople()) expected.push_back(Detail(r));
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines.size(), 6u + 35u);  // the deleted record is left out
  EXPECT_EQ(lines[0].substr(0, 23), "Run Date: 03-15-2027 10");

  // The page number in the prompt box while printing.
  EXPECT_TRUE(Showed(run, 12, 32, "Printing Page: 1 "));
  EXPECT_TRUE(Showed(run, 13, 31, "<Escape> to cancel"));
  // The end: the exit program "menu" starts the main menu.
  EXPECT_TRUE(Has(run.events, "shell JEXM"));
  EXPECT_EQ(Text(run.screen, 7, 27, 22), "1 - Form Specification");
}

TEST_F(ShippedReport, PagesOfFiftyLinesWithFormFeedsBetween) {
  WriteNumberedPeople(120);
  const SampleRun run = Run("PHBKR1", "{Enter}");
  const std::vector<std::string> pages = Pages(run.printed);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[3], "");
  int person = 1;
  for (int p = 0; p < 3; ++p) {
    const std::vector<std::string> lines = Lines(pages[static_cast<size_t>(p)]);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> expected = Heading(lines[0], p + 1);
    for (int k = 0; k < (p < 2 ? 50 : 20); ++k) expected.push_back(Detail(NumberedPerson(person++)));
    EXPECT_EQ(lines, expected) << "page " << p + 1;
  }
  // The sort of 120 records takes long enough for the screen to show its message.
  EXPECT_TRUE(Showed(run, 12, 27, "Sorting file - Please wait"));
  EXPECT_TRUE(Showed(run, 12, 32, "Printing Page: 3 "));
}

// Every key but "A" at the prompt starts the printing; either way the program ends by
// starting "menu".
TEST_F(ShippedReport, ThePromptKeys) {
  struct Case {
    const char* keys;
    bool prints;
  };
  for (const Case& c : {Case{"a", false}, Case{"A", false}, Case{"{Esc}", true}, Case{"{Enter}", true},
                        Case{"x", true}}) {
    const SampleRun run = Run("PHBKR1", c.keys);
    EXPECT_TRUE(Showed(run, 13, 26, "A)bort, Sel, <ENTER> to cont.")) << c.keys;
    EXPECT_EQ(run.printed.find("Program name: PHBKR1") != std::string::npos, c.prints) << c.keys;
    EXPECT_TRUE(Has(run.events, "shell JEXM")) << c.keys;
  }
}

// Esc while printing stops after the current line; the closing form feed is still sent.
TEST_F(ShippedReport, EscWhilePrintingStopsAfterTheLine) {
  WriteNumberedPeople(120);
  const SampleRun run = Run("PHBKR1", "{Enter}{Esc}");
  const std::vector<std::string> pages = Pages(run.printed);
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> lines = Lines(pages[0]);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[6], Detail(NumberedPerson(1)));
  EXPECT_EQ(pages[1], "");
  EXPECT_TRUE(Has(run.events, "shell JEXM"));
}

// A printer that is not ready: "R" carries out the refused line again, so nothing is lost
// and the page number shows again; any other key leaves to "menu".
TEST_F(ShippedReport, APrinterNotReadyIsRetriedOrLeft) {
  const std::string whole = Run("PHBKR1", "{Enter}").printed;
  SampleRun run = Run("PHBKR1", "{Enter}r", 1);
  EXPECT_TRUE(Showed(run, 12, 32, "Printer Not ready"));
  EXPECT_TRUE(Showed(run, 13, 32, "Abort or Retry "));
  EXPECT_EQ(run.printed, whole);
  EXPECT_TRUE(Showed(run, 12, 32, "Printing Page: 1 "));
  EXPECT_TRUE(Has(run.events, "shell JEXM"));
  run = Run("PHBKR1", "{Enter}x", 1);
  EXPECT_TRUE(Showed(run, 12, 32, "Printer Not ready"));
  EXPECT_EQ(run.printed.find("Phone Book Report"), std::string::npos);
  EXPECT_TRUE(Has(run.events, "shell JEXM"));
}

// "S" at the prompt: the field numbers of the printed fields and the dialog; the criteria
// then limit the listing.
TEST_F(ShippedReport, TheSelectionDialogLimitsTheListing) {
  const SampleRun run = Run("PHBKR1", "s1{Enter}in{Enter}mac{Enter}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(Showed(run, 11, 25, " 1 Name   "));
  EXPECT_TRUE(Showed(run, 12, 25, " 2 Phone N"));
  EXPECT_TRUE(Showed(run, 13, 25, " 3 Sex    "));
  EXPECT_TRUE(Showed(run, 11, 35, " 4 Spouse "));
  EXPECT_TRUE(Showed(run, 20, 21, "Select if field #"));
  EXPECT_TRUE(Showed(run, 19, 21, "Select if mac is IN field 1"));
  const std::vector<std::string> lines = Lines(Pages(run.printed)[0]);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6].substr(0, 12), "MacLeod, Ian");
  EXPECT_EQ(lines[7].substr(0, 12), "Macleod, Ian");
}

// A job stream on the command line: no prompt, the selected records, and the program
// ends instead of starting "menu"; a selection that keeps nothing prints only the form feed.
TEST_F(ShippedReport, AJobStreamRunEndsWithoutTheExitProgram) {
  SampleRun run = Run("PHBKR1 a 3 = f;1 in son", "");
  EXPECT_FALSE(Showed(run, 13, 26, "A)bort, Sel, <ENTER> to cont."));
  EXPECT_FALSE(Has(run.events, "shell JEXM"));
  EXPECT_FALSE(run.keys_exhausted);
  const std::vector<std::string> lines = Lines(Pages(run.printed)[0]);
  ASSERT_EQ(lines.size(), 8u);
  // Both criteria hold: a woman whose name holds "son".
  EXPECT_EQ(basic::RTrim(lines[6].substr(0, 25)), "Iverson, Greta");
  EXPECT_EQ(basic::RTrim(lines[7].substr(0, 25)), "Robinson, Grace");
  run = Run("PHBKR1 1 = NOBODY", "");
  EXPECT_EQ(run.printed, "\f");
  EXPECT_FALSE(Has(run.events, "shell JEXM"));
}

}  // namespace
}  // namespace jex::samples::testing
