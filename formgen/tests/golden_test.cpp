// The whole source written for the phone example (name, tel with a mask, amount
// with a range), with the real skeleton, against the stored copy byte for byte. Set
// JEX_UPDATE_GOLDEN=1 to write the stored copy anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "formgen/tests/generator_fixture.h"
#include "testing/standard.h"

namespace jex::formgen {
namespace {

const std::string kGolden = jex_test::SourceDir().string() + "/formgen/tests/golden/PHONE.Q&Z";

TEST(Golden, PhoneSource) {
  test_support::GeneratorRun run;
  run.skeleton = test_support::RealSkeleton();
  run.Run();
  const std::string source = run.Source();
  if (std::getenv("JEX_UPDATE_GOLDEN") != nullptr) std::ofstream(kGolden, std::ios::binary) << source;
  std::ifstream in(kGolden, std::ios::binary);
  const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(golden.empty()) << kGolden;
  const std::vector<std::string> got = test_support::SplitLines(source);
  const std::vector<std::string> want = test_support::SplitLines(golden);
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
  EXPECT_EQ(source, golden);
}

}  // namespace
}  // namespace jex::formgen
