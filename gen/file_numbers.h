// The file numbers under which every source generator opens the files it shares with the
// others; a generator adds its own numbers beside them.
#pragma once

namespace jex::gen {

struct GeneratorFileNumbers {
  static constexpr int kSourceFile = 1;
  static constexpr int kBatchFile = 2;
  static constexpr int kFormFile = 3;
  static constexpr int kSkeletonFile = 4;
  static constexpr int kIncludeFile = 5;
  static constexpr int kSettingsFile = 7;
};

}  // namespace jex::gen
