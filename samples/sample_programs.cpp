// Making the two sample programs: a user's keys through the headless player. The
// generator (JEX5 for the report, JEX6 for the inquiry) is started with the data base in
// the mailbox; Enter takes its warning box, and Right arrow at its summary runs the new
// batch file, which compiles and links the program and starts it. The program stops at
// its first prompt when the keys run out; what is left behind of that run (the object
// file, the empty printer codes file, the player's mailbox) is removed.
#include "samples/sample_programs.h"

#include <algorithm>

#include "basic/text.h"
#include "qbasic/tools/tools.h"
#include "tools/player.h"

namespace jex::samples {

namespace fs = std::filesystem;

namespace {

// The generation clock: the samples' sources carry this date and time in their header.
constexpr const char* kGenerationClock = "2027-01-04 09:45:00";

void MakeProgram(const SampleDataBase& sample, const fs::path& dir, const std::string& generator,
                 const std::string& program_name, const std::string& source_ext) {
  const std::string program = basic::UCase(basic::RTrim(program_name));
  tools::PlayOptions options;
  options.dir = dir;
  options.program = generator;
  options.mailbox = sample.name;
  options.keys = "{Enter}{Right}";
  options.clock = kGenerationClock;
  const tools::PlayResult result = tools::Play(options);
  const std::string batch = "shell " + program + ".BAT";
  if (std::find(result.events.begin(), result.events.end(), batch) == result.events.end())
    throw SampleError(generator + " did not run " + program + ".BAT; its screen:\n" + result.screen_text);
  for (const std::string& made : {program + "." + source_ext, program + ".BAT", program + ".EXE"})
    if (!fs::is_regular_file(dir / made)) throw SampleError(generator + " left no " + made + " in " + dir.string());
  if (!qbasic::tools::IsLinkedProgram(dir / (program + ".EXE")))
    throw SampleError(program + ".EXE is not a linked program; the screen:\n" + result.screen_text);
  fs::remove(dir / (program + ".OBJ"));
}

}  // namespace

void MakeSamplePrograms(const SampleDataBase& sample, const fs::path& dir) {
  // One definition of each kind: the generator then takes it without asking its number.
  if (sample.reports.size() != 1 || sample.inquiries.size() != 1)
    throw SampleError("the sample holds one report and one inquiry definition");
  const std::string source_ext = basic::UCase(basic::RTrim(sample.settings.source_ext));
  if (source_ext.empty() || basic::RTrim(sample.settings.quickbasic_dir).empty())
    throw SampleError("the sample's settings name a compiler directory and a source extension");
  MakeProgram(sample, dir, "JEX5", sample.reports[0].program_name, source_ext);
  MakeProgram(sample, dir, "JEX6", sample.inquiries[0].program_name, source_ext);
  fs::remove(dir / std::string(tools::kMailboxFile));
  std::error_code ec;
  if (fs::is_regular_file(dir / "PRINTER.DAT", ec) && fs::file_size(dir / "PRINTER.DAT", ec) == 0)
    fs::remove(dir / "PRINTER.DAT");
}

}  // namespace jex::samples
