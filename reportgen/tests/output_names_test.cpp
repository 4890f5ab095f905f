// The names the report and inquiry generators write, checked before anything is written:
// a source extension that names what the batch file's compiler or linker makes (OBJ,
// EXE) would have the compile write over the new source, and is refused as JEX3 refuses it.
#include <gtest/gtest.h>

#include "gen/tests/listing_fixture.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::Inquiry;
using gen::listing_test::Report;
using gen::listing_test::Trace;

class OutputNames : public ::testing::Test, public gen::listing_test::ListingBase {};

TEST_F(OutputNames, CompilerOutputExtensionsAreRefused) {
  reports = {Report("1", "REPA", "2,1")};
  inquiries = {Inquiry("1", "INQA")};
  settings.quickbasic_dir = "C:\\QB45\\";
  for (const char* program : {"JEX5", "JEX6"}) {
    for (const char* ext : {"OBJ", "EXE"}) {
      const std::string what = std::string(program) + " " + ext;
      const std::string stem = std::string(program) == "JEX5" ? "REPA" : "INQA";
      settings.source_ext = ext;
      WriteFiles();
      const tools::PlayResult result = Play(program, "{Enter}{Enter}");
      const std::string problem = "Two of the new files would both be named " + stem + "." + ext + ".";
      EXPECT_NE(result.screen_text.find(problem), std::string::npos) << what;
      EXPECT_FALSE(Exists(stem + "." + ext)) << what;
      EXPECT_FALSE(Exists(stem + ".BAT")) << what;
      EXPECT_EQ(Trace(result).size(), 1u) << what;  // back to the editor
    }
  }
}

}  // namespace
}  // namespace jex::reportgen
