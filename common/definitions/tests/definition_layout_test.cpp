// Print-list parsing, column widths, the heading table and the column layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definitions/column_layout.h"
#include "common/definitions/column_width.h"
#include "common/definitions/print_list.h"

namespace {

using namespace jex::definitions;

FieldFacts Field(const char* type, const char* length, const char* decimals, const char* title = "",
                 const char* attributes = "") {
  return FieldFacts{type, length, decimals, title, attributes};
}

TEST(ParsePrintList, ItemsAndSeparators) {
  struct Case {
    const char* list;
    std::vector<int> fields;
    std::string separators;
  };
  const Case cases[] = {
      {"3,1,12", {3, 1, 12}, ",,,"},
      {"1;2/3?4", {1, 2, 3, 4}, ";/?,"},
      {"2.5,3.5", {2, 4}, ",,"},
      {"", {}, ""},
      {"   ", {}, ""},
      {"1,2,", {1, 2, 0}, ",,,"},
      {"abc", {0}, ","},
      {",2,6,7?8/9;10,", {0, 2, 6, 7, 8, 9, 10, 0}, ",,,?/;,,"},
      {"99999", {0}, ","},
  };
  for (const Case& c : cases) {
    const std::vector<PrintItem> items = ParsePrintList(c.list);
    EXPECT_EQ(ItemFields(items), c.fields) << c.list;
    std::string seps;
    for (const PrintItem& i : items) seps += i.separator;
    EXPECT_EQ(seps, c.separators) << c.list;
  }
  EXPECT_EQ(ParsePrintList(std::string(50, ',')).size(), 51u);
}

TEST(PrintedItemWidth, TextNumericAndTotalled) {
  EXPECT_EQ(PrintedItemWidth(Field("L", "25", "  ")), 25);
  EXPECT_EQ(PrintedItemWidth(Field("l", "25", "  ")), 25);
  EXPECT_EQ(PrintedItemWidth(Field("N", " 5", "0 ")), 6);
  EXPECT_EQ(PrintedItemWidth(Field("N", " 7", " 2")), 11);
  EXPECT_EQ(PrintedItemWidth(Field("N", " 7", " 2"), true), 13);
  EXPECT_EQ(PrintedItemWidth(Field("N", " 5", " 2"), true), 11);
  // A damaged form's negative length or decimals give an empty column.
  EXPECT_EQ(PrintedItemWidth(Field("L", "-9", "  ")), 0);
  EXPECT_EQ(PrintedItemWidth(Field("N", " 7", "-9")), 0);
  EXPECT_EQ(PrintedItemWidth(Field("N", "-9", "-9"), true), 2);
}

TEST(FieldHeadingTable, BothWidthRulesAndThePlaceholder) {
  const FormFields fields = {Field("L", "25", "  ", "First^Name"), Field("N", " 5", "0 ", "Quantity on hand"),
                             Field("N", " 7", " 2", "Unit^Price")};
  const FieldHeadingTable report(fields, HeadingWidthRule::Report);
  const FieldHeadingTable inquiry(fields, HeadingWidthRule::Inquiry);
  EXPECT_EQ(report.entry(1).line1, "First");
  EXPECT_EQ(report.entry(1).line2, "Name");
  EXPECT_EQ(report.entry(2).line1, "Quantity on");  // cut to 12, trailing blank removed
  EXPECT_EQ(report.entry(2).line2, "");
  EXPECT_EQ(report.entry(1).width, 26);
  EXPECT_EQ(report.entry(2).width, 8);
  EXPECT_EQ(report.entry(3).width, 12);
  EXPECT_EQ(inquiry.entry(1).width, 26);
  EXPECT_EQ(inquiry.entry(2).width, 7);
  EXPECT_EQ(inquiry.entry(3).width, 12);
  for (const long k : {0L, 4L, 75L, 99999L, -3L}) {
    EXPECT_EQ(inquiry.entry(k).line1, "Not") << k;
    EXPECT_EQ(inquiry.entry(k).line2, "Defined") << k;
    EXPECT_EQ(inquiry.entry(k).width, 0) << k;
  }
  // Sized to the form: a form of 80 fields keeps them all.
  const FieldHeadingTable big(FormFields(80, Field("L", " 1", "  ", "x")), HeadingWidthRule::Report);
  EXPECT_EQ(big.count(), 80);
  EXPECT_EQ(big.entry(80).line1, "x");
}

TEST(SplitReportTitle, KeepsTheBlankBeforeTheCaret) {
  const HeadingParts p = SplitReportTitle("Unit ^Price               ");
  EXPECT_EQ(p.line1, "Unit ");
  EXPECT_EQ(p.line2, "Price");
  EXPECT_EQ(p.width(), 5);
  EXPECT_EQ(SplitReportTitle("Amount    ").line1, "Amount");
}

struct LayoutCase {
  const char* name;
  FormFields fields;
  std::vector<int> print;
  std::vector<int> totals;
  int line_width;
  int margin;
  int spacing;
  int last_column;
  std::vector<int> starts;
};

class ColumnLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ColumnLayoutTest, Layout) {
  const LayoutCase& c = GetParam();
  const ColumnLayout l = ComputeColumnLayout(c.print, c.totals, c.fields, c.line_width, c.margin);
  EXPECT_EQ(l.spacing, c.spacing);
  EXPECT_EQ(l.last_column, c.last_column);
  std::vector<int> starts;
  for (const PrintedColumn& col : l.columns) starts.push_back(col.start);
  EXPECT_EQ(starts, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Cols, ColumnLayoutTest,
    testing::Values(
        LayoutCase{"ThreeColumnsClamped",
                   {Field("L", "10", ""), Field("L", "20", ""), Field("L", " 8", "")},
                   {1, 2, 3}, {}, 80, 5, 5, 53, {6, 21, 46}},
        LayoutCase{"FourColumnsFillTheLine",
                   {Field("L", "25", "", "Name"), Field("L", "15", "", "Street name^x"),
                    Field("L", " 1", "", "Sex"), Field("L", "25", "", "Remark")},
                   {1, 2, 3, 4}, {}, 80, 0, 4, 80, {1, 30, 49, 56}},
        LayoutCase{"TooWideGivesSpacingOne",
                   {Field("L", "40", ""), Field("L", "50", "")}, {1, 2}, {}, 80, 0, 1, 91, {1, 42}},
        LayoutCase{"OneColumn", {Field("N", " 5", " 2")}, {1}, {1}, 80, 3, 1, 14, {4}},
        LayoutCase{"TwoOnWideLine", {Field("L", "10", ""), Field("L", "10", "")}, {1, 2}, {}, 132, 0, 5, 25,
                   {1, 16}},
        LayoutCase{"UndefinedFieldNoLayout", {Field("L", "10", "")}, {1, 2}, {}, 80, 0, 0, 0, {}},
        LayoutCase{"EmptyListGivesNoLayout", {Field("L", "10", "")}, {}, {}, 80, 0, 0, 0, {}},
        LayoutCase{"NegativeMarginIsZero", {Field("L", "10", "")}, {1}, {}, 80, -4, 1, 10, {1}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(ColumnLayout, TotalColumnsAndTextInTheTotalList) {
  const FormFields fields = {Field("N", " 7", " 2"), Field("L", " 5", "")};
  const ColumnLayout l = ComputeColumnLayout(std::vector<int>{1, 2}, std::vector<int>{1, 2}, fields, 80, 0);
  ASSERT_EQ(l.columns.size(), 2u);
  EXPECT_EQ(l.columns[0].width, 13);
  EXPECT_EQ(l.columns[0].total_column, 3);
  EXPECT_EQ(l.columns[1].width, 5);  // a text column is never totalled
  EXPECT_EQ(l.columns[1].total_column, 0);
}

TEST(ComputeReportLayout, TheEditorsReadingOfTheLists) {
  const FormFields fields = {Field("L", "10", ""), Field("N", " 5", " 2"), Field("L", " 3", "")};
  // A column-style list gives the generator's layout.
  const ColumnLayout editor = ComputeReportLayout("1,2,3   ", "2", fields, 80, 2);
  const ColumnLayout generator =
      ComputeColumnLayout(ItemFields(ParsePrintList("1,2,3")), ItemFields(ParsePrintList("2")), fields, 80, 2);
  EXPECT_EQ(editor.last_column, generator.last_column);
  EXPECT_EQ(editor.spacing, generator.spacing);
  EXPECT_EQ(editor.last_column, 2 * 5 + 10 + 11 + 3 + 2);
  // 7?8 counts as its leading field; a trailing comma, a 0 or an undefined field: none.
  EXPECT_EQ(ComputeReportLayout("1?2", "", fields, 80, 0).columns.size(), 1u);
  EXPECT_FALSE(ComputeReportLayout("1,2,", "", fields, 80, 0).valid());
  EXPECT_FALSE(ComputeReportLayout("1,0", "", fields, 80, 0).valid());
  EXPECT_FALSE(ComputeReportLayout("1,2,99", "", fields, 80, 0).valid());
  EXPECT_FALSE(ComputeReportLayout("", "", fields, 80, 0).valid());
  EXPECT_TRUE(ComputeReportLayout("1", "1,", fields, 80, 0).valid());  // the total list's validity does not matter
}

TEST(InquiryWidth, SumsTheGridWidthsOfDefinedFields) {
  const FormFields fields = {Field("L", "25", "  "), Field("N", " 5", "0 ")};
  const FieldHeadingTable t(fields, HeadingWidthRule::Inquiry);
  EXPECT_EQ(InquiryWidth("1,2", t), 33);
  EXPECT_EQ(InquiryWidth("1,99", t), 26);
  EXPECT_EQ(InquiryWidth("1,2,", t), 33);
  EXPECT_EQ(InquiryWidth("", t), 0);
}

TEST(DefaultPrintList, CutAtTheLastWholeItem) {
  EXPECT_EQ(DefaultPrintList(3), "1,2,3");
  EXPECT_EQ(DefaultPrintList(20), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
  EXPECT_EQ(DefaultPrintList(22), DefaultPrintList(20));
  EXPECT_EQ(DefaultPrintList(0), "");
  const FormFields wide(5, Field("L", "25", "  "));  // 26 positions each
  const FieldHeadingTable t(wide, HeadingWidthRule::Inquiry);
  EXPECT_EQ(DefaultPrintList(5, &t, kMaxInquiryWidth), "1,2,3");
  const FormFields with_work = {Field("L", " 5", ""), Field("N", " 4", "0 ", "", "DEFINE"), Field("L", " 5", "")};
  EXPECT_EQ(DefaultPrintList(3, nullptr, 0, &with_work), "1");
}

}  // namespace
