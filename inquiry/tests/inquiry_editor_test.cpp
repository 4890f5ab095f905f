// The inquiry definitions editor run by key scripts: the record layout of new and
// rewritten inquiries, the record cycle and its hand-overs, the width summary, the list
// checks and the grid preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definition_editor/tests/definitions_chain.h"
#include "common/definitions/definition_record.h"
#include "inquiry/program.h"
#include "testing/harness.h"

namespace {

using jex::definitions::InquiryDefinitionRecord;
using jex_test::DefinitionsChain;
using jex_test::FormField;

// Started programs are recorded with this directory in front of their names.
const std::string kJex(jex_test::kJexDir);

// The record exactly as it lies in the file, so tests can compare whole records and address single
// bytes by offset from 0.
std::string Bytes(const InquiryDefinitionRecord& r) {
  const auto b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

// Title and sort list stay blank. The default print list names two fields of the fixture's form,
// so the inquiry can be opened and previewed as it is.
InquiryDefinitionRecord Inquiry(const std::string& key, const std::string& name, const std::string& print = "1,2") {
  InquiryDefinitionRecord r;
  r.key = jex::definitions::DefinitionKey(key);
  r.program_name = name;
  r.print_list = print;
  return r;
}

// Every test starts with a form whose fields 1 to 3 can be listed and whose field 4 is a work
// variable. Files stay in place between runs of one test, while tones and program starts are
// counted for each run alone.
class InquiryEditorTest : public ::testing::Test {
 protected:
  InquiryEditorTest() { chain.WriteForm(); }
  dos::RunResult Run(std::string_view keys, std::string_view mailbox = "SALES") {
    return chain.Run(RunJex7, keys, mailbox);
  }
  // Replaces the whole file. The position in the vector, counted from 1, is the record number that
  // Stored expects, whatever the inquiry's own number is.
  void WriteInquiries(const std::vector<InquiryDefinitionRecord>& inquiries) {
    std::string file;
    for (const InquiryDefinitionRecord& r : inquiries) file += Bytes(r);
    chain.dir.Write("SALES.US2", file);
  }
  // The span only borrows the bytes of b, so b has to stay alive until FromBytes has built the
  // record.
  InquiryDefinitionRecord Stored(size_t n) const {
    const std::string b = chain.Record("SALES.US2", n);
    return InquiryDefinitionRecord::FromBytes(std::span(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
  }
  // Three text fields of 40, 37 and 38 characters: 41, 38 and 39 grid positions.
  void WriteWideForm() {
    chain.WriteForm({FormField(10, "L", "40", "  ", "A"), FormField(20, "L", "37", "  ", "B"),
                     FormField(30, "L", "38", "  ", "C")});
  }
  DefinitionsChain chain;
};

TEST_F(InquiryEditorTest, NewInquiryHasBlankBytes) {
  // The keys answer the five fields in turn: number 1, the proposed name, the title "Stock", the
  // proposed print list, and sort field 1.
  Run("1{Enter}{Enter}Stock{Enter}{Enter}1{Enter}");
  InquiryDefinitionRecord expected;
  expected.key = "   1";
  expected.program_name = "SALESi1";
  expected.print_list = "1,2,3";  // the run stops before the work variable
  expected.sort_list = "1";
  expected.title = "Stock";
  const std::string stored = chain.Record("SALES.US2", 1);
  EXPECT_EQ(stored, Bytes(expected));
  // The 51 bytes are offsets 263 to 313. The last one is the deletion mark, blank here and 'D'
  // once an inquiry is deleted.
  EXPECT_EQ(stored.substr(263, 51), std::string(51, ' '));  // no margin integer
  EXPECT_EQ(chain.Text(24, 13, 10), " FIELD #, ");
}

TEST_F(InquiryEditorTest, RewriteKeepsOtherBytes) {
  std::string stored = Bytes(Inquiry("1", "SALESi1"));
  stored[12] = 'Y';
  // The letters change with the offset, so bytes moved by even one place would show. Offset 113
  // gets 'j', as 113 % 26 is 9, and offset 263 below gets 'D', as 263 % 26 is 3.
  for (size_t i = 113; i <= 212; ++i) stored[i] = static_cast<char>('a' + i % 26);
  for (size_t i = 263; i <= 312; ++i) stored[i] = static_cast<char>('A' + i % 26);
  chain.dir.Write("SALES.US2", stored);
  Run("1{Enter}3{Enter}New{Enter}");
  const std::string now = chain.Record("SALES.US2", 1);
  EXPECT_EQ(now.substr(213, 3), "New");
  EXPECT_EQ(now[12], 'Y');
  EXPECT_EQ(now.substr(113, 100), stored.substr(113, 100));
  EXPECT_EQ(now.substr(263, 50), stored.substr(263, 50));
  // Deleting also rewrites the record, and must change the mark without disturbing the patterned
  // bytes.
  Run("1{Enter}D");
  EXPECT_EQ(chain.Record("SALES.US2", 1)[313], 'D');
  EXPECT_EQ(chain.Record("SALES.US2", 1).substr(263, 50), stored.substr(263, 50));
}

TEST_F(InquiryEditorTest, TheRecordCycleAndItsHandOvers) {
  WriteInquiries({Inquiry("1", "q1"), Inquiry("2", "q2")});
  // With no inquiry open, PgUp goes to the last one.
  Run("{PgUp}");
  EXPECT_EQ(chain.Text(8, 16, 2), "q2");
  // PgDn in the middle of field 5 stores the typed 2 in inquiry 1 and goes on in the same field of
  // inquiry 2, which then takes the 1.
  Run("1{Enter}5{Enter}2{PgDn}1{Enter}");
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).sort_list), "2");
  EXPECT_EQ(jex::definitions::TrimRight(Stored(2).sort_list), "1");
  // D marks inquiry 2 as deleted. Calling it up again sounds the one tone, and the answer y takes
  // the mark off.
  Run("2{Enter}D2{Enter}y");
  EXPECT_FALSE(Stored(2).deleted());
  EXPECT_EQ(chain.tones(), 1);
  struct Case {
    const char* keys;
    const char* program;
  };
  // The hand-overs are tried both from the number field and with an inquiry open. Leaving goes to
  // JEXM, making the program source to JEX6.
  for (const Case& c : {Case{"{Enter}", "JEXM"}, Case{"MAKE{Enter}", "JEX6"}, Case{"{Right}", "JEX6"},
                        Case{"1{Enter}{Left}", "JEXM"}, Case{"1{Enter}m{Enter}", "JEX6"}}) {
    Run(c.keys);
    EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + c.program}) << c.keys;
  }
}

// After "S" the inquiry on screen keeps its record: "D" deletes it and no other.
TEST_F(InquiryEditorTest, SortThenDeleteHitsTheOneOnScreen) {
  // Written out of number order, so that S has something to sort. Inquiry 3 begins in record 1,
  // and that record alone may carry the mark afterwards.
  WriteInquiries({Inquiry("3", "q3"), Inquiry("1", "q1"), Inquiry("2", "q2")});
  Run("3{Enter}SD");
  EXPECT_TRUE(Stored(1).deleted());
  EXPECT_FALSE(Stored(2).deleted());
  EXPECT_FALSE(Stored(3).deleted());
}

// The Active Keys line: its text in 0 on 7 from column 6, then two blanks in 15 on 1, both
// after field 02 of a new inquiry and when a command is carried out.
TEST_F(InquiryEditorTest, ActiveKeysLineEndsInTwoBlueBlanks) {
  WriteInquiries({Inquiry("1", "q1")});
  // The text is 69 characters long and starts in column 6, so it ends in column 74 and the two
  // blanks are columns 75 and 76.
  const std::string text = "Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>";
  for (const char* keys : {"2{Enter}{Enter}", "1{Enter}3{Enter}"}) {
    Run(keys);
    EXPECT_EQ(chain.Text(24, 6, 69), text) << keys;
    EXPECT_EQ(chain.Attr(24, 6), jex_test::Attr(0, 7)) << keys;
    EXPECT_EQ(chain.Attr(24, 74), jex_test::Attr(0, 7)) << keys;
    EXPECT_EQ(chain.Attr(24, 75), jex_test::Attr(15, 1)) << keys;
    EXPECT_EQ(chain.Attr(24, 76), jex_test::Attr(15, 1)) << keys;
  }
}

TEST_F(InquiryEditorTest, TheNameFollowsTheReportEditorsRule) {
  WriteInquiries({Inquiry("1", "q1")});
  chain.dir.Write("SALES.US1", Bytes(Inquiry("1", "rep1")));
  // Esc empties the field of its proposed name first. REP1 is refused although the other file
  // holds it as rep1, so the check covers both files and ignores case, and no record is added.
  Run("2{Enter}{Esc}REP1{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.Records("SALES.US2"), 1u);
  Run("2{Enter}{Esc}q1{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  Run("3{Enter}{Enter}");  // the default name STOCKi3-style: SALESi3
  EXPECT_EQ(chain.tones(), 0);
  EXPECT_EQ(chain.Text(8, 16, 7), "SALESi3");
}

TEST_F(InquiryEditorTest, ListsHoldDefinedFieldsOnly) {
  WriteInquiries({Inquiry("1", "q1")});
  struct Case {
    const char* keys;
    const char* message;
  };
  // Field 4 is the form's work variable and field 9 lies beyond its last field. The sort list is
  // held to the same rules as the print list.
  const Case cases[] = {
      {"4{Enter}{Esc}{Enter}", "The print list may not be blank"},
      {"4{Enter}{Esc}1?2{Enter}", "Use only field numbers and commas in the print list"},
      {"4{Enter}{Esc}1,4{Enter}", "Field 4 is a work variable"},
      {"5{Enter}{Esc}4{Enter}", "Field 4 is a work variable"},
      {"5{Enter}{Esc}9{Enter}", "Field 9 is not defined in this form"},
      {"5{Enter}{Esc}1,{Enter}", "Every comma must stand between two field numbers"},
  };
  for (const Case& c : cases) {
    Run(std::string("1{Enter}") + c.keys);
    EXPECT_EQ(chain.tones(), 1) << c.keys;
    EXPECT_NE(chain.Row(25).find(c.message), std::string::npos) << c.keys << ": " << chain.Row(25);
    // The refused list must leave the stored record unchanged byte for byte, which also lets each
    // case start from the same inquiry.
    EXPECT_EQ(chain.Record("SALES.US2", 1), Bytes(Inquiry("1", "q1"))) << c.keys;
  }
}

TEST_F(InquiryEditorTest, WidthSummaryAnd79Columns) {
  WriteWideForm();
  WriteInquiries({Inquiry("1", "q1", "1")});
  // No Enter follows the list, so this shows that the total is kept up while typing: 41 + 38 = 79,
  // exactly the most allowed.
  Run("1{Enter}4{Enter}{Esc}1,2");
  EXPECT_EQ(chain.Text(21, 7, 64), "This report requires 79 positions. Press <F2> to display layout.");
  Run("1{Enter}4{Enter}{Esc}1,2{Enter}");
  EXPECT_EQ(chain.tones(), 0);
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).print_list), "1,2");

  // Fields 1 and 3 take 41 + 39 = 80 positions, one too many. The summary still shows the total;
  // only Enter refuses the list, and the 1,2 stored by the run before remains.
  Run("1{Enter}4{Enter}{Esc}1,3");
  EXPECT_EQ(chain.Text(21, 7, 64), "This report requires 80 positions. Press <F2> to display layout.");
  Run("1{Enter}4{Enter}{Esc}1,3{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find("This inquiry requires 80 positions, 79 at most"), std::string::npos);
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).print_list), "1,2");

  // A new inquiry's default list fits the grid.
  Run("2{Enter}{Enter}{Enter}");
  // The blank after the 2 proves that field 3 was left out.
  EXPECT_EQ(chain.Text(10, 16, 4), "1,2 ");
}

TEST_F(InquiryEditorTest, SortListKeepsHelpLine21) {
  WriteInquiries({Inquiry("1", "q1")});
  Run("1{Enter}5{Enter}1,99999");
  // A width total would start in column 7 of this row and run to column 70, across this help text.
  // 99999 names no field, so its column heading reads "Not Defined".
  EXPECT_EQ(chain.Text(21, 45, 28), "Press <F1> or <F2> for help.");
  EXPECT_EQ(chain.Text(19, 16, 3), "Not");
  EXPECT_EQ(chain.Text(20, 16, 7), "Defined");
  EXPECT_EQ(chain.Text(12, 5, 19), " \xDA\xC4\xC4[ All Fields  ]");  // the box on rows 12-16
}

TEST_F(InquiryEditorTest, PreviewShowsGridLineAndRuler) {
  InquiryDefinitionRecord q = Inquiry("1", "q1", "1,2");
  q.wide_line_flag = "Y";
  WriteInquiries({q});
  Run("1{Enter}{F2}");
  EXPECT_EQ(chain.Text(2, 1, 13), "[Action keys ");
  // One leading blank, 20 columns for the name, a blank, 6 for the quantity and a blank make 29.
  // The sample line below has the same layout.
  EXPECT_EQ(chain.Text(7, 1, 29), " Customer Name        Qty    ");
  EXPECT_EQ(chain.Text(8, 1, 80), std::string(80, '-'));
  EXPECT_EQ(chain.Text(9, 1, 29), "|" + std::string(20, 'L') + "\xB3NNNNNN ");
  EXPECT_EQ(chain.Text(10, 1, 11), "1........10");
  Run("1{Enter}{F2}{End}");
  // A line column c appears at c - 51 in this view: 100 at 49, 120 at 69, and the page number's
  // 123 at 72.
  EXPECT_EQ(chain.Text(10, 49, 3), "100");  // column 100 of the line in the view from column 52
  EXPECT_EQ(chain.Text(10, 69, 3), "120");
  EXPECT_EQ(chain.Text(4, 72, 7), "Page: 1");
  // Esc has to bring back both the labels and the values that the preview covered.
  Run("1{Enter}{F2}{Esc}");
  EXPECT_EQ(chain.Text(10, 5, 9), "04 Print ");
  EXPECT_EQ(chain.Text(10, 16, 3), "1,2");

  WriteInquiries({Inquiry("1", "q1", "1,9")});
  Run("1{Enter}{F2}");
  EXPECT_EQ(chain.Text(6, 5, 18), "01-Inquiry Number ");  // no field 9: no preview
}

TEST_F(InquiryEditorTest, AMissingFormCreatesNoFile) {
  // Looking for the form and the inquiries of an unknown data base must not create either file.
  Run("x", "NEW");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
  EXPECT_FALSE(chain.dir.Exists("NEW.USE"));
  EXPECT_FALSE(chain.dir.Exists("NEW.US2"));

  // A form of work variables only gives no inquiry: the same box.
  chain.WriteForm({FormField(10, "N", "4 ", "0 ", "A", "DEFINE"), FormField(20, "N", "4 ", "0 ", "B", "DEFINE")});
  // The mailbox is SALES again, whose form the lines above have replaced.
  Run("x");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
  EXPECT_NE(chain.Row(18).find("Warning... You have not entered any database information"), std::string::npos);
}

}  // namespace
