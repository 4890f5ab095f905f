// The source writer: a counting pass counts what the writing pass writes, lines end in
// CR LF, the merge file takes only the merge lines, and the bar grows with the count.
#include <gtest/gtest.h>

#include <string>

#include "gen/source_writer.h"
#include "testing/harness.h"

namespace jex::gen {
namespace {

// The same lines through any writer: two program lines, one shared, one merge line.
void Emit(SourceWriter& w) {
  w.Line("A");
  w.Both("B");
  w.MergeLine("M");
  w.Line("");
}

TEST(SourceWriter, CountingPassCountsWhatTheWritePassWrites) {
  jex_test::Harness h;
  h.m().files.open("OUT.BAS", dos::FileMode::Output, 1);
  h.m().files.open("OUT.MRG", dos::FileMode::Output, 2);
  SourceWriter counting = SourceWriter::Counting();
  counting.set_merge_file(2);
  Emit(counting);
  SourceWriter writing(h.m(), 1);
  writing.set_merge_file(2);
  Emit(writing);
  h.m().files.close_all();

  EXPECT_EQ(counting.lines(), 3);
  EXPECT_EQ(writing.lines(), counting.lines());
  EXPECT_EQ(h.files().Read("OUT.BAS"), "A\r\nB\r\n\r\n");
  EXPECT_EQ(h.files().Read("OUT.MRG"), "B\r\nM\r\n");
  EXPECT_EQ(h.text(1, 1, 1), "A");
  EXPECT_EQ(h.text(2, 1, 1), "B");
}

TEST(SourceWriter, WithoutAMergeFileMergeLinesGoNowhere) {
  jex_test::Harness h;
  h.m().files.open("OUT.BAS", dos::FileMode::Output, 1);
  SourceWriter w(h.m(), 1);
  EXPECT_FALSE(w.merging());
  Emit(w);
  h.m().files.close_all();
  EXPECT_EQ(h.files().Read("OUT.BAS"), "A\r\nB\r\n\r\n");
}

TEST(SourceWriter, BarGrowsWithTheLinesWritten) {
  jex_test::Harness h;
  h.m().files.open("OUT.BAS", dos::FileMode::Output, 1);
  SourceWriter w(h.m(), 1);
  w.set_progress_estimate(4);
  w.Line("1");
  w.Line("2");
  w.DrawProgressBar();
  EXPECT_EQ(h.ch(25, 20), 178);
  EXPECT_EQ(h.ch(25, 40), 178);
  EXPECT_NE(h.ch(25, 41), 178);
  w.Line("3");
  w.Line("4");
  w.DrawProgressBar();
  EXPECT_EQ(h.ch(25, 61), 178);
  EXPECT_NE(h.ch(25, 62), 178);
}

}  // namespace
}  // namespace jex::gen
