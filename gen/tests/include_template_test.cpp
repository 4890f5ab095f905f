// The include file template: its lines, their CR LF ends and the column of the comments.
#include <gtest/gtest.h>

#include <memory>

#include "dos/headless.h"
#include "gen/include_template.h"
#include "testing/temp_dir.h"

namespace jex::gen {
namespace {

TEST(IncludeTemplate, WritesTheSeventeenLines) {
  jex_test::TempDir dir;
  dos::HeadlessConfig config;
  config.cwd = dir.path();
  dos::HeadlessMachine m(config);
  m.files.open("OTHER.TXT", dos::FileMode::Output, 1);  // the template takes a free number
  WriteIncludeTemplate(m, "phone.inc");
  EXPECT_TRUE(m.files.is_open(1));
  EXPECT_FALSE(m.files.is_open(2));

  const std::string text = dir.Read("phone.inc");
  std::string expected;
  for (std::string_view line : kIncludeTemplate) expected += std::string(line) + "\r\n";
  EXPECT_EQ(text, expected);

  EXPECT_EQ(kIncludeTemplate[0], "'Below are the valid entry points that the user created routines can be");
  EXPECT_EQ(kIncludeTemplate[2], "");
  for (size_t i = 3; i < kIncludeTemplate.size(); ++i) {
    const std::string_view line = kIncludeTemplate[i];
    EXPECT_EQ(line.find('\''), 19u) << line;
    EXPECT_EQ(line[line.find(':') + 1], ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

}  // namespace
}  // namespace jex::gen
