// Merging sections of an include file: comments cut outside string literals, label lines
// matched whole, sections ended only by label lines.
#include <gtest/gtest.h>

#include "gen/include_sections.h"
#include "gen/include_template.h"
#include "testing/harness.h"

namespace jex::gen {
namespace {

TEST(IncludeMerge, CutsCommentsOnlyOutsideStringLiterals) {
  struct Case {
    std::string line, cut;
  };
  // An apostrophe in column 1 keeps the whole line, while an indented one leaves just the blanks
  // before it. Blanks ahead of a cut comment stay, as in "PRINT x ". An apostrophe between double
  // quotes is text, so the search for a comment has to go on after the closing quote.
  const Case cases[] = {
      {"PRINT x ' show it", "PRINT x "},
      {"' a whole comment", "' a whole comment"},
      {"' it's whole: 'x' too", "' it's whole: 'x' too"},
      {"   ' indented comment", "   "},
      {"PRINT \"Don't\"", "PRINT \"Don't\""},
      {"PRINT \"Don't\" ' but this", "PRINT \"Don't\" "},
      {"Declaritive:       ' Section", "Declaritive:       "},
      {"x$ = \"a\" + \"'\": y = 1 'c", "x$ = \"a\" + \"'\": y = 1 "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(gen::CutIncludeComment(c.line), c.cut) << c.line;
}

TEST(IncludeMerge, OnlyWholeLabelLinesAreLabels) {
  // The texts are already in upper case, as the merge's label arguments are; each is tried against
  // both label sets.
  struct Case {
    std::string upper;
    bool form, report;
  };
  // FIELD needs something between it and the colon: "FIELD2:" and the placeholder "FIELDX:" are
  // labels, "FIELD:" is not. A label with a statement after it, or without its colon, is an
  // ordinary line. AFTERHEADING: and FOOTER: count for reports only.
  const Case cases[] = {
      {"BEFORESCREEN:", true, true}, {"FIELD2:", true, true},      {"FIELD12:", true, true},
      {"FIELDX:", true, true},       {"AFTERHEADING:", false, true}, {"FOOTER:", false, true},
      {"PRINT", false, false},       {"SCREEN", false, false},     {"FIELD #1, 20 AS A$", false, false},
      {"FIELD:", false, false},      {"BEFORE", false, false},     {"X: PRINT", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gen::IsIncludeLabel(c.upper, gen::kFormKnownLabels), c.form) << c.upper;
    EXPECT_EQ(gen::IsIncludeLabel(c.upper, gen::kReportKnownLabels), c.report) << c.upper;
  }
}

class MergeTest : public ::testing::Test {
 protected:
  // Writes the text as PHONE.INC, merges one section of it and returns the lines the sink
  // received, in order. An empty result means that the section is absent or has nothing to merge.
  // The label is given in upper case, whatever the case in the text.
  std::vector<std::string> Merge(const std::string& text, std::string_view label,
                                 std::string_view known = gen::kFormKnownLabels) {
    h.files().Write("PHONE.INC", text);
    std::vector<std::string> lines;
    gen::MergeIncludeSection(h.m(), {"PHONE.INC", 5, known}, label,
                        [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
  }
  // Googletest builds a new fixture for each test, so no include file carries over from one test
  // to another; calls within a test share this directory.
  jex_test::Harness h;  // a headless machine in a temporary directory
};

using Lines = std::vector<std::string>;

TEST_F(MergeTest, SectionsByLabel) {
  struct Case {
    std::string name, text, label;
    Lines merged;
  };
  // Expected lines come without CR LF and without the label line itself. Blank lines, and lines
  // left blank once their comment is cut, are dropped, but the indent of a kept line stays: "   A
  // = 1". A line such as "sub1:" is not in the known set, so it is merged like code and does not
  // end the section.
  const Case cases[] = {
      {"label in lower case with a comment", "beforescreen:   ' here\r\nCLS\r\n", "BEFORESCREEN:", {"CLS"}},
      {"indented label does not match", "  BeforeScreen:\r\nCLS\r\n", "BEFORESCREEN:", {}},
      {"only the first of two sections", "Subroutine:\r\nA = 1\r\nSubroutine:\r\nB = 2\r\n", "SUBROUTINE:",
       {"A = 1"}},
      {"a section runs to the end of the file", "Subroutine:\r\nsub1:\r\n   A = 1\r\nRETURN", "SUBROUTINE:",
       {"sub1:", "   A = 1", "RETURN"}},
      {"comments: indented dropped, column 1 kept, trailing cut",
       "AfterScreen:\r\n   ' dropped\r\n' kept whole\r\nPRINT \"x\"  ' cut\r\n\r\n   \r\n", "AFTERSCREEN:",
       {"' kept whole", "PRINT \"x\"  "}},
      {"a PRINT line does not end a section", "BeforeExit:\r\nPRINT\r\nSCREEN 0\r\nBEEP\r\nSubroutine:\r\nX\r\n",
       "BEFOREEXIT:", {"PRINT", "SCREEN 0", "BEEP"}},
      {"a FIELD statement does not end a section", "BeforeProgram:\r\nFIELD #1, 20 AS a$\r\nX = 1\r\n",
       "BEFOREPROGRAM:", {"FIELD #1, 20 AS a$", "X = 1"}},
      {"a field section ends at the next field's label", "Field2:\r\nA = 2\r\nField3:\r\nA = 3\r\n", "FIELD2:",
       {"A = 2"}},
      {"the next field's section", "Field2:\r\nA = 2\r\nField3:\r\nA = 3\r\n", "FIELD3:", {"A = 3"}},
      {"the placeholder FieldX never matches a field", "FieldX:\r\nA = 0\r\n", "FIELD2:", {}},
      {"a label text inside a string does not cut", "Declaritive:\r\nPRINT \"Field2: 'x'\"\r\n", "DECLARITIVE:",
       {"PRINT \"Field2: 'x'\""}},
      {"AfterHeading does not end a form section", "AfterScreen:\r\nA = 1\r\nAfterHeading:\r\nB = 2\r\nFooter:\r\n",
       "AFTERSCREEN:", {"A = 1", "AfterHeading:", "B = 2", "Footer:"}},
      {"no such section", "BeforeScreen:\r\nCLS\r\n", "AFTERSCREEN:", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Merge(c.text, c.label), c.merged) << c.name;
}

// The same kind of text as the form case with AfterHeading, but under the report labels: here that
// line ends the AfterScreen section and starts one of its own, where the form labels merge it as
// code.
TEST_F(MergeTest, ReportLabelsEndAtAfterHeading) {
  EXPECT_EQ(Merge("AfterScreen:\r\nA = 1\r\nAfterHeading:\r\nB = 2\r\n", "AFTERSCREEN:", gen::kReportKnownLabels),
            Lines{"A = 1"});
  EXPECT_EQ(Merge("AfterScreen:\r\nA = 1\r\nAfterHeading:\r\nB = 2\r\n", "AFTERHEADING:", gen::kReportKnownLabels),
            Lines{"B = 2"});
}

TEST_F(MergeTest, EachCallReadsTheFileFromItsStart) {
  // Reading this section takes the merge past the Subroutine lines, which stand earlier in the
  // file.
  Merge("Subroutine:\r\nB = 2\r\nDeclaritive:\r\nA = 1\r\n", "DECLARITIVE:");
  std::vector<std::string> lines;
  // Called directly because the helper would write PHONE.INC again. The second merge must find "B
  // = 2" in the file as the first one left it; reading on from where that one stopped would miss
  // it.
  gen::MergeIncludeSection(h.m(), {"PHONE.INC", 5, gen::kFormKnownLabels}, "SUBROUTINE:",
                      [&lines](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(lines, Lines{"B = 2"});
}

TEST_F(MergeTest, TheTemplatesLabelsAreFound) {
  gen::WriteIncludeTemplate(h.m(), "PHONE.INC");
  std::string text = h.files().Read("PHONE.INC");
  // Must equal the template's line to the last blank, CR LF included. If it were not found, npos
  // plus the size would wrap round to a position near the start of the text, and the insert would
  // split the first line instead of failing.
  const std::string declaritive = "Declaritive:       ' Section will be merged before the executable area\r\n";
  text.insert(text.find(declaritive) + declaritive.size(), "DIM SHARED total\r\n");
  // Can be appended as it is because the template's last line ends in CR LF, so the label starts
  // in column 1.
  text += "Field3:\r\ntotal = total + 1\r\n";
  EXPECT_EQ(Merge(text, "DECLARITIVE:"), Lines{"DIM SHARED total"});
  EXPECT_EQ(Merge(text, "FIELD3:"), Lines{"total = total + 1"});
  // Neither added line may leak into a section whose label is followed by no code.
  EXPECT_EQ(Merge(text, "SUBROUTINE:"), Lines{});
}

TEST_F(MergeTest, AMissingFileIsFileNotFound) {
  try {
    // The sink does nothing, since the error is expected instead of lines. FAIL is reached only
    // when nothing is thrown, and an exception of another type is not caught here, so it fails the
    // test too.
    gen::MergeIncludeSection(h.m(), {"NONE.INC", 5, gen::kFormKnownLabels}, "SUBROUTINE:", [](const std::string&) {});
    FAIL() << "no error";
  } catch (const dos::Error& e) {
    EXPECT_EQ(e.code, 53);
  }
}

}  // namespace
}  // namespace jex::gen
