// The definitions editors' shared pieces that stand alone: the listing entry of a DIR
// line, the preview's ruler and the field list box's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definition_editor/database_prompt.h"
#include "common/definition_editor/field_list_box.h"
#include "common/definition_editor/layout_preview.h"

namespace {

using namespace jex::definition_editor;

TEST(FormFileEntry, KeepsFilesWithTheExtensionUseOnly) {
  struct Case {
    const char* line;
    const char* entry;
  };
  // DIR's layout: the name in columns 1-12, the size in 13-23, the date in 25-32 and the
  // time in 34-38.
  const Case cases[] = {
      {"SALES.USE           357 07-03-95 14:05", "SALES   07-03-95 14:05"},
      {"use.use               1 01-02-95 09:30", "use     01-02-95 09:30"},
      {"USER.DAT             12 01-02-95 09:30", ""},
      {"SALES.US1           314 07-03-95 14:05", ""},
      {"CAUSE.TXT            12 01-02-95 09:30", ""},
      {" Directory of C:\\USE\\X.USE", ""},
      {"        2 file(s)        369 bytes", ""},
      {"", ""},
      {"A.USE", "A        "},
  };
  for (const Case& c : cases) EXPECT_EQ(FormFileEntry(c.line), c.entry) << c.line;
}

TEST(ColumnRuler, EachMultipleOfTenEndsInItsColumn) {
  const std::string ruler = ColumnRuler();
  ASSERT_EQ(ruler.size(), 132u);
  EXPECT_EQ(ruler.substr(0, 1), "1");
  EXPECT_EQ(ruler.substr(9, 2), "10");
  EXPECT_EQ(ruler.substr(89, 2), "90");
  EXPECT_EQ(ruler.substr(99, 3), "100");
  EXPECT_EQ(ruler.substr(129, 3), "130");
}

TEST(FieldListLines, EntriesGoToTheFirstLineWithRoom) {
  jex::definitions::FormFields fields;
  for (int k = 0; k < 12; ++k) fields.push_back({"L", "5 ", "  ", k == 1 ? "A^B" : "Heading" + std::to_string(k), ""});
  const jex::definitions::FieldHeadingTable table(fields, jex::definitions::HeadingWidthRule::Report);
  const std::vector<std::string> lines = FieldListLines(table, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 24), "1-Heading0, 2-A B, 3-Hea");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 66u) << line;
  EXPECT_EQ(lines[1].substr(0, 11), "6-Heading5,");  // 1 to 5 filled the first line
  EXPECT_EQ(lines[2].back(), '1');  // the last field has no ", "
}

}  // namespace
