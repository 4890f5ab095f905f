// The standard test settings: the clock every headless test starts at, the build's program
// directory (the executables and skeletons) and the source tree with its skeletons.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace jex_test {

// The virtual clock's start in the tests, as HeadlessConfig::clock takes it.
inline constexpr std::string_view kStandardClock = "1995-07-03 14:05:09";

// The build's program directory (JEX_PROGRAM_DIR of the test binary).
inline std::filesystem::path BuildProgramDir() { return JEX_PROGRAM_DIR; }
// The source tree (JEX_SOURCE_DIR of the test binary).
inline std::filesystem::path SourceDir() { return JEX_SOURCE_DIR; }

// The bytes of a skeleton file of the source tree ("maint.skl"); "" when it is missing.
inline std::string SourceSkeleton(const std::string& name) {
  std::ifstream in(SourceDir() / "skeletons" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace jex_test
