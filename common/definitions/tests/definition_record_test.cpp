// The report and inquiry definition records, byte by byte.
#include "common/definitions/definition_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jex::definitions::DefinitionRecordBytes;
using jex::definitions::InquiryDefinitionRecord;
using jex::definitions::ReportDefinitionRecord;

std::string AsText(const DefinitionRecordBytes& b) { return std::string(b.begin(), b.end()); }

TEST(DefinitionRecord, ReportFieldsSitAtTheirOffsets) {
  ReportDefinitionRecord r;
  r.key = "   7";
  r.program_name = "SALESp7";
  r.print_style = "L";
  r.print_list = "1,2,3";
  r.sort_list = "2";
  r.break_list = "3";
  r.total_list = "4";
  r.title = "Monthly sales";
  r.margin = -2;
  r.deleted_flag = 'D';
  const DefinitionRecordBytes b = r.ToBytes();
  const std::string t = AsText(b);
  EXPECT_EQ(t.substr(0, 4), "   7");
  EXPECT_EQ(t.substr(4, 8), "SALESp7 ");
  EXPECT_EQ(t.substr(12, 1), "L");
  EXPECT_EQ(t.substr(13, 50), "1,2,3" + std::string(45, ' '));
  EXPECT_EQ(t.substr(63, 1), "2");
  EXPECT_EQ(t.substr(113, 1), "3");
  EXPECT_EQ(t.substr(163, 1), "4");
  EXPECT_EQ(t.substr(213, 50), "Monthly sales" + std::string(37, ' '));
  EXPECT_EQ(t.substr(263, 48), std::string(48, ' '));
  EXPECT_EQ(b[311], 0xFE);  // -2, little-endian
  EXPECT_EQ(b[312], 0xFF);
  EXPECT_EQ(b[313], 'D');
  EXPECT_EQ(r.layout_margin(), 0);

  const ReportDefinitionRecord back = ReportDefinitionRecord::FromBytes(b);
  EXPECT_EQ(back.ToBytes(), b);
  EXPECT_EQ(back.margin, -2);
  EXPECT_TRUE(back.label_style());
}

TEST(DefinitionRecord, NewReportIsBlankAndCutsLongTexts) {
  ReportDefinitionRecord r;
  r.title = std::string(60, 'x');
  const DefinitionRecordBytes b = r.ToBytes();
  EXPECT_EQ(AsText(b).substr(213, 50), std::string(50, 'x'));
  EXPECT_EQ(AsText(b).substr(263, 48), std::string(48, ' '));
  EXPECT_EQ(b[311], 0);
  EXPECT_EQ(b[312], 0);
  EXPECT_EQ(AsText(b).substr(0, 213), std::string(213, ' '));
  EXPECT_EQ(b[313], ' ');
}

TEST(DefinitionRecord, InquiryRewriteKeepsOtherBytes) {
  DefinitionRecordBytes stored;
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>('A' + i % 26);
  InquiryDefinitionRecord q = InquiryDefinitionRecord::FromBytes(stored);
  q.program_name = "STOCKi1";
  q.print_list = "1,2";
  q.sort_list = "";
  q.title = "Stock";
  q.deleted_flag = ' ';
  const DefinitionRecordBytes b = q.ToBytes();
  EXPECT_EQ(b[12], stored[12]);
  for (size_t i = 113; i <= 212; ++i) EXPECT_EQ(b[i], stored[i]) << i;
  for (size_t i = 263; i <= 312; ++i) EXPECT_EQ(b[i], stored[i]) << i;
  EXPECT_EQ(AsText(b).substr(4, 8), "STOCKi1 ");
  EXPECT_EQ(AsText(b).substr(63, 50), std::string(50, ' '));
  EXPECT_EQ(b[313], ' ');

  // A new inquiry has them blank, and no margin integer is written at 311-312.
  const DefinitionRecordBytes fresh = InquiryDefinitionRecord{}.ToBytes();
  EXPECT_EQ(AsText(fresh), std::string(314, ' '));
}

TEST(DefinitionRecord, AShortBufferReadsAsBlanks) {
  const uint8_t some[] = {' ', ' ', ' ', '5', 'N', 'A'};
  const ReportDefinitionRecord r = ReportDefinitionRecord::FromBytes(some);
  EXPECT_EQ(r.key, "   5");
  EXPECT_EQ(r.program_name, "NA      ");
  EXPECT_EQ(r.margin, 0);
  EXPECT_FALSE(r.deleted());
}

TEST(DefinitionRecord, KeysAreRightJustified) {
  EXPECT_EQ(jex::definitions::DefinitionKey("5"), "   5");
  EXPECT_EQ(jex::definitions::DefinitionKey(" 5  "), "   5");
  EXPECT_EQ(jex::definitions::DefinitionKey("0005"), "0005");
  EXPECT_EQ(jex::definitions::DefinitionKey(""), "    ");
}

TEST(DefinitionRecord, LineWidths) {
  ReportDefinitionRecord r;
  r.print_style = "y";
  EXPECT_EQ(r.line_width(), 132);
  r.print_style = "N";
  EXPECT_EQ(r.line_width(), 80);
  InquiryDefinitionRecord q;
  q.wide_line_flag = "y";
  EXPECT_EQ(q.line_width(), 132);
  q.wide_line_flag = " ";
  EXPECT_EQ(q.line_width(), 80);
}

}  // namespace
