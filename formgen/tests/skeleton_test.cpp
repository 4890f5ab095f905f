// The chunk protocol of skeleton files: markers, doubled markers, the re-sort and mask
// lines, and the chunk count that decides whether a skeleton is whole.
#include <gtest/gtest.h>

#include "formgen/generator.h"
#include "gen/skeleton.h"
#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using Lines = std::vector<std::string>;

// Every chunk of the skeleton, copied with the flags given.
std::vector<Lines> Chunks(const Lines& skeleton, int count, bool resort, bool mask) {
  // One Skeleton serves the whole loop, and each CopyChunk call takes up where the last one
  // stopped. The flags therefore stay the same for every chunk of a case.
  gen::Skeleton s(skeleton, kMaintSkeletonCodes);
  std::vector<Lines> out;
  for (int i = 0; i < count; ++i) {
    // A fresh vector each round keeps a chunk that copies nothing as an empty entry, so the
    // position in the result is still the chunk's number.
    Lines chunk;
    s.CopyChunk({resort, mask}, [&chunk](const std::string& line) { chunk.push_back(line); });
    out.push_back(chunk);
  }
  return out;
}

TEST(Skeleton, ChunkProtocol) {
  // The size of chunks also sets how many times CopyChunk is called. A trailing {} in the first
  // two cases checks that a call after the last chunk copies nothing.
  struct Case {
    std::string name;
    Lines skeleton;
    bool resort, mask;
    std::vector<Lines> chunks;
  };
  const Case cases[] = {
      {"a first-line marker is skipped", {"XX", "A", "XX", "B"}, false, false, {{"A"}, {"B"}, {}}},
      {"doubled markers end nothing", {"A", "XX", "XX", "B", "XX"}, false, false, {{"A"}, {"B"}, {}}},
      {"re-sort lines dropped still end their chunk", {"YY A", "XX", "B"}, false, false, {{}, {"B"}}},
      {"re-sort lines kept without their first three characters", {"YY A", "YYB", "YY", "XX", "B"}, true, false,
       {{"A", "", ""}, {"B"}}},
      {"mask lines", {"Y' m", "x", "XX", "Y' n"}, false, true, {{"m", "x"}, {"n"}}},
      {"mask lines dropped", {"Y' m", "x", "XX", "Y' n"}, false, false, {{"x"}, {}}},
      {"a marker in lower case is a line", {"A", "xx", "XX", "B"}, false, false, {{"A", "xx"}, {"B"}}},
      {"empty lines are copied", {"", "XX", ""}, false, false, {{""}, {""}}},
      {"a marker with more text is a marker", {"A", "XX chunk 2", "B"}, false, false, {{"A"}, {"B"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Chunks(c.skeleton, static_cast<int>(c.chunks.size()), c.resort, c.mask), c.chunks) << c.name;
}

TEST(Skeleton, ChunkCountIsTheSameWhateverTheFlags) {
  // The leading marker opens no chunk and the doubled one ends A only once, so A, YY B and Y' C
  // make 3, although copying without flags would leave the last two empty.
  EXPECT_EQ(gen::Skeleton({"XX", "A", "XX", "XX", "YY B", "XX", "Y' C"}, kMaintSkeletonCodes).ChunkCount(), 3);
  EXPECT_EQ(gen::Skeleton(std::vector<std::string>{}, kMaintSkeletonCodes).ChunkCount(), 0);
  EXPECT_EQ(gen::Skeleton({"XX", "XX"}, kMaintSkeletonCodes).ChunkCount(), 0);
  EXPECT_EQ(gen::Skeleton(test_support::SplitLines(test_support::MarkerSkeleton(41)), kMaintSkeletonCodes).ChunkCount(), 41);
  EXPECT_EQ(gen::Skeleton(test_support::SplitLines(test_support::RealSkeleton()), kMaintSkeletonCodes).ChunkCount(), 42);
}

TEST(Skeleton, LineCountCountsTheChunksAskedFor) {
  const gen::Skeleton s({"A", "YY B", "XX", "C", "XX", "D"}, kMaintSkeletonCodes);
  // The re-sort line counts here: A and YY B give 2, C makes 3 and D makes 4. Asking for five
  // chunks of three stops at the same 4.
  EXPECT_EQ(s.LineCount(1), 2);
  EXPECT_EQ(s.LineCount(2), 3);
  EXPECT_EQ(s.LineCount(5), 4);
}

}  // namespace
}  // namespace jex::formgen
