// The generators' check of their output names: devices and the suite's files, two outputs
// of one name, and the data base's other files are refused before anything is written.
#include "common/reserved_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ReservedName, StemOfAnyFileNameAndPath) {
  for (const char* name : {"CON", "con.dat", "CLOCK$", "LPT1.PRN", "JEXS.DAT", "printer.dat", "JEX.DIR", "maint.skl",
                           "PRINT.SKL", "INQ.skl", "C:\\WORK\\NUL.TXT", "dir/jexm", "JEX3.EXE"})
    EXPECT_TRUE(jex::IsReservedName(name)) << name;
  for (const char* name : {"PHONE.DAT", "CONFIG.SYS", "JEXSX.DAT", "C:\\JEXS\\PHONE.DAT", "", ".DAT"})
    EXPECT_FALSE(jex::IsReservedName(name)) << name;
}

TEST(OutputNames, RefusedBeforeAnythingIsWritten) {
  const std::vector<std::string> kept = {"PHONE.USE", "PHONE.INC"};
  const struct {
    std::vector<std::string> outputs;
    const char* problem;  // "" when the outputs can be written
  } cases[] = {
      {{"PHONE.Q&Z", "PHONE.BAT", "PHONE.MRG", "PHONE.DAT"}, ""},
      {{"PHONE.Q&Z", "JEXS.DAT"}, "JEXS.DAT is the name of a device or of a file of the suite."},
      {{"prn.bas"}, "prn.bas is the name of a device or of a file of the suite."},
      {{"PHONE.BAT", "phone.bat"}, "Two of the new files would both be named phone.bat."},
      {{"PHONE.Q&Z", "phone.use"}, "phone.use would overwrite another file of the data base."},
  };
  for (const auto& c : cases) {
    const auto problem = jex::OutputNamesProblem(c.outputs, kept);
    EXPECT_EQ(problem.value_or(""), c.problem) << c.outputs.back();
    if (problem) {
      EXPECT_LE(problem->size(), 66u);
    }
  }
}

}  // namespace
