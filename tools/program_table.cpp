// Maps hand-over paths to the in-process programs that are built into the player.
#include "tools/program_table.h"

#include <optional>

#include "basic/text.h"

#include "built_programs.h"
#include "qbasic/run/interpreter.h"
#include "qbasic/tools/tools.h"

namespace jex::tools {
namespace {

// The last component of a DOS or host path.
std::string_view FileName(std::string_view path) {
  const size_t cut = path.find_last_of("/\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A program that ends with a status other than 0 ends as END with that status would.
void EndWith(int status) {
  if (status != 0) throw dos::ProgramEnd{status};
}

// An existing program file the interpreter runs, as a program of the chain.
dos::ProgramFn InterpretedProgram(dos::Machine& m, const std::string& path) {
  const std::string upper = basic::UCase(path);
  if (EndsWith(upper, ".BAS")) {
    if (!m.fs.exists(path)) return {};
    return [path](dos::Machine& mm) { EndWith(qbasic::run::RunProgramFile(mm, path, mm.command_line)); };
  }
  // A linked program: the file itself, or the name with ".EXE" as DOS would find it.
  std::vector<std::string> candidates = {path};
  if (FileName(upper).find('.') == std::string_view::npos) candidates.push_back(path + ".EXE");
  for (const std::string& candidate : candidates) {
    if (!m.fs.exists(candidate)) continue;
    const std::filesystem::path host = m.fs.resolve(candidate);
    if (!qbasic::tools::IsLinkedProgram(host)) continue;
    return [host](dos::Machine& mm) { EndWith(qbasic::tools::RunLinkedProgram(mm, host, mm.command_line)); };
  }
  return {};
}

}  // namespace

dos::ProgramFn SuiteProgram(std::string_view path) {
  const std::string name = basic::UCase(FileName(path));
  if (name.size() != 4 || name.compare(0, 3, "JEX") != 0) return {};
  for (const BuiltProgram& p : kBuiltPrograms)
    if (p.suffix == name[3]) return p.run;
  return {};
}

dos::ProgramFn ResolveProgram(dos::Machine& m, const std::string& path) {
  if (dos::ProgramFn suite = SuiteProgram(path)) return suite;
  try {
    return InterpretedProgram(m, path);
  } catch (const dos::Error&) {
    return {};  // a path that names no file: the runner reports it as not found
  }
}

}  // namespace jex::tools
