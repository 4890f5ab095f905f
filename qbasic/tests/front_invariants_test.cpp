// Every QuickBASIC source kept in the repository (the interpreter's test programs and
// the benchmark kernels) loads into a program that keeps the model's promises, and the
// promises are really checked: a broken program is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "qbasic/front/front.h"
#include "qbasic/front/validate.h"
#include "testing/standard.h"

namespace qbasic::front {
namespace {

namespace fs = std::filesystem;

TEST(ModelInvariants, RepositorySourcesLoadAndValidate) {
  for (const char* dir : {"qbasic/programs", "bench"}) {
    fs::path root = jex_test::SourceDir() / dir;
    // A directory that is absent is passed over, so the test can succeed without having loaded a
    // file from it.
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::directory_iterator(root)) {
      // The iterator does not enter subdirectories, and the comparison is case-sensitive, so a
      // file ending in ".BAS" is not picked up.
      if (entry.path().extension() != ".bas") continue;
      // Binary mode hands the loader the bytes as stored, line breaks included.
      std::ifstream in(entry.path(), std::ios::binary);
      std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      LoadResult r = Load(source, entry.path().filename().string());
      EXPECT_TRUE(r.ok()) << entry.path() << "\n"
                          << FormatDiagnostics(source, entry.path().filename().string(), r.diagnostics);
      // Without a loaded program there is nothing to validate; the loop goes on with the next
      // file.
      if (!r.ok()) continue;
      for (const std::string& problem : ValidateProgram(*r.program))
        ADD_FAILURE() << entry.path() << ": " << problem;
    }
  }
}

TEST(ModelInvariants, BrokenProgramsAreReported) {
  LoadResult r = Load("x = 1\nGOTO done\ndone:\nSUB s\nEND SUB\n", "T.BAS");
  ASSERT_TRUE(r.ok());
  // The intact program must pass first, or the failures expected below would prove nothing.
  EXPECT_TRUE(ValidateProgram(*r.program).empty());
  struct Breakage {
    const char* what;
    void (*apply)(Program&);
  };
  // The indexes depend on the source above: procs[0] is the module code, with `x = 1` at code[0]
  // and the GOTO at code[1], and procs[1] is SUB s.
  const Breakage cases[] = {
      {"jump out of range", [](Program& p) { p.procs[0].code[1].target = 99; }},
      {"slot out of range", [](Program& p) { p.procs[0].code[0].vars[0].slot = 7; }},
      {"unresolved name", [](Program& p) { p.procs[0].code[0].args[0].kind = ExprKind::Name; }},
      {"parser-only kind", [](Program& p) { p.procs[0].code[0].kind = StmtKind::Nop; }},
      {"missing end", [](Program& p) { p.procs[1].code.back().kind = StmtKind::Beep; }},
      {"unconverted value", [](Program& p) { p.procs[0].code[0].args[0].type = TypeRef::Integer(); }},
  };
  for (const Breakage& b : cases) {
    // A new copy per case keeps one breakage from being reported in place of the next.
    Program copy = *r.program;
    b.apply(copy);
    EXPECT_FALSE(ValidateProgram(copy).empty()) << b.what;
  }
}

}  // namespace
}  // namespace qbasic::front
