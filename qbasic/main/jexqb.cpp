// jexqb: runs a QuickBASIC program on the terminal machine.
//   jexqb FILE [command-line text]       the text becomes the program's COMMAND$
//   jexqb --linked EXEFILE [text]        a program LINK made (its "#!" line calls this)
// When the program ends, its last screen stays in the terminal; a program that cannot be
// loaded (no such file, syntax errors) is also reported on stderr.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "dos/error.h"
#include "dos/machine.h"
#include "dos/terminal.h"
#include "qbasic/run/interpreter.h"
#include "qbasic/run/program_loader.h"
#include "qbasic/tools/tools.h"

namespace {

// The source a FILE argument names: the host file itself, else the DOS name (also with
// ".BAS") matched without regard to case, as the interpreter finds it.
std::optional<std::filesystem::path> Source(dos::Machine& m, const std::filesystem::path& host,
                                            const std::string& file) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(host, ec)) return host;
  for (const std::string& name : {file, file + ".BAS"}) {
    try {
      if (m.fs.exists(name)) return m.fs.resolve(name);
    } catch (const dos::Error&) {
    }
  }
  return std::nullopt;
}

// Why the source does not load, one line per problem as the screen shows it; "" when it
// loads (the program then failed while running, and its message is on the screen).
std::string LoadProblems(const std::optional<std::filesystem::path>& source, const std::string& file) {
  std::optional<qbasic::run::LoadedProgram> p;
  if (source) p = qbasic::run::LoadProgram(*source);
  if (!p) return "jexqb: " + file + ": File not found\n";
  std::string text;
  for (const qbasic::front::Diagnostic& d : p->diagnostics)
    text += d.message + " in module " + p->module_name + " at line " + std::to_string(d.line) + ", column " +
            std::to_string(d.col) + "\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool linked = argc > 1 && std::string(argv[1]) == "--linked";
  int first = linked ? 2 : 1;
  if (argc <= first) {
    std::fprintf(stderr, "usage: jexqb FILE [text] | jexqb --linked EXEFILE [text]\n");
    return 2;
  }
  std::string file = argv[first];
  std::string text;
  int rest = first + 1;
  if (rest < argc && std::string(argv[rest]) == "--") ++rest;
  for (int i = rest; i < argc; ++i) {
    if (!text.empty()) text += ' ';
    text += argv[i];
  }
  std::error_code ec;
  std::filesystem::path host = std::filesystem::absolute(file, ec);
  std::string problems;  // written once the terminal is given back
  int status = dos::RunTerminal(
      argc, argv,
      [&](dos::Machine& m) {
        int status;
        if (linked)
          status = qbasic::tools::RunLinkedProgram(m, host, text);
        else if (std::filesystem::is_regular_file(host, ec))
          status = qbasic::run::RunProgramHost(m, host, text);
        else
          status = qbasic::run::RunProgramFile(m, file, text);
        if (status != 0 && !linked) problems = LoadProblems(Source(m, host, file), file);
        if (status != 0) throw dos::ProgramEnd{status};
      },
      dos::KeepScreen::kAlways);
  std::fputs(problems.c_str(), stderr);
  return status;
}
