// The stand-ins for the DOS tools the generated batch files call: QBASIC / QB (run or
// edit), BC (check and write an object file) and LINK (make an executable that runs the
// checked source), and running the executables LINK makes.
#include "qbasic/tools/tools.h"

#include <cstdio>
#include <fstream>

#include "basic/text.h"
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/front/front.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/interpreter.h"
#include "qbasic/run/linked_program.h"
#include "qbasic/run/program_loader.h"
#include "qbasic/run/runtime.h"
#include "qbasic/tools/editor_launch.h"

namespace qbasic::tools {

namespace {

// Parses the argument text of the QBASIC, BC and LINK commands and carries each one out on the
// machine, reporting problems on its screen and by a result of 1. BC and LINK are joined by a
// file: BC writes an object holding only a marker and the host path of the checked source, and
// LINK takes that path to write an executable that refers to the source. BC must therefore run
// before LINK. DOS names become host paths through the machine's file system, and a dos::Error
// raised there is turned into a message or an empty result.
constexpr const char* kObjectMarker = "JEXQB-OBJ ";

// Splits at runs of blanks and tabs, so " /RUN  A.BAS" gives "/RUN" and "A.BAS". No word is ever
// empty; the tools below rely on that when they look at a word's first character without a test.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    // After trailing blanks i and j both stand at the end; without the test an empty word would be
    // added.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

void Say(dos::Machine& m, const std::string& text) {
  m.screen.print(text);
  m.screen.newline();
}

// A dot counts only behind the last separator: "C:\SRC.OLD\PHONE" has no extension, while "PHONE."
// has one, though it is empty.
bool HasExtension(const std::string& name) {
  size_t slash = name.find_last_of("\\/:");
  size_t dot = name.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// The name without directory and extension ("C:\SRC\PHONE.Q&Z" -> "PHONE").
std::string BaseName(const std::string& name) {
  size_t slash = name.find_last_of("\\/:");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  size_t dot = base.rfind('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

// A name the file system refuses and a file that is not there give the same empty result, so the
// callers have one message for both.
std::optional<std::filesystem::path> Existing(dos::Machine& m, const std::string& name) {
  try {
    if (m.fs.exists(name)) return m.fs.resolve(name);
  } catch (const dos::Error&) {
  }
  return std::nullopt;
}

// Writes a text file through the machine's names; false when it cannot.
bool WriteFile(dos::Machine& m, const std::string& dos_name, const std::string& text, std::filesystem::path* host) {
  try {
    std::filesystem::path p = m.fs.resolve(dos_name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    // A stream reports failure by its state, not by an exception, so it is tested after opening
    // and again after writing.
    if (!out) return false;
    out << text;
    if (!out) return false;
    // `host` may be null, and it is set only when the text was written.
    if (host) *host = p;
    return true;
  } catch (const dos::Error&) {
    return false;
  }
}

// Text with line ends, line by line on the screen.
void SayLines(dos::Machine& m, const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // The split is at the line feed, so a line ended by CR LF still has its carriage return here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Say(m, line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

}  // namespace

// "/RUN" takes the word after it as the file, even when a name came earlier: "A.BAS /RUN B.BAS"
// runs B.BAS. As the last word it is skipped like any other option, and the tool edits instead.
// Without it the first word that is not an option is the file.
int RunQBasicTool(dos::Machine& m, const std::string& args) {
  std::vector<std::string> w = Words(args);
  std::string file;
  bool run = false;
  for (size_t i = 0; i < w.size(); ++i) {
    std::string u = basic::UCase(w[i]);
    if (u == "/RUN" && i + 1 < w.size()) {
      run = true;
      file = w[++i];
    } else if (u[0] != '/' && file.empty()) {
      file = w[i];
    }
  }
  if (run) return run::RunProgramFile(m, file, "");
  // With no file named, the editor is given the current directory.
  if (file.empty()) return EditFile(m, m.fs.cwd());
  std::filesystem::path host;
  try {
    // The name is only resolved, not looked up, so a file that does not exist yet can be opened
    // too.
    host = m.fs.resolve(file);
  } catch (const dos::Error&) {
    Say(m, "Path not found");
    return 1;
  }
  return EditFile(m, host);
}

int RunBcTool(dos::Machine& m, const std::string& args) {
  std::string text = args;
  for (char& c : text)
    if (c == ';' || c == ',') c = ' ';
  // The source is the first word, up to its first option.
  std::vector<std::string> w = Words(text);
  std::string file;
  for (const std::string& x : w) {
    if (x[0] == '/') continue;
    // An option may follow the name without a blank: "PHONE/O;" has become "PHONE/O " above and
    // gives "PHONE".
    file = x.substr(0, x.find('/'));
    break;
  }
  if (file.empty()) {
    Say(m, "No source file given");
    return 1;
  }
  std::string name = HasExtension(file) ? file : file + ".BAS";
  std::optional<std::filesystem::path> host = Existing(m, name);
  // A file that exists but cannot be loaded ends in the same message as a missing one.
  std::optional<run::LoadedProgram> p = host ? run::LoadProgram(*host) : std::nullopt;
  if (!p) {
    Say(m, "Cannot find file (" + name + ")");
    return 1;
  }
  front::Diagnostics errors = p->diagnostics;
  if (errors.empty()) {
    // The run time must accept the model too.
    try {
      // Only the constructor matters here: it throws ModelError for a program it cannot take. The
      // program is not run, and the error joins the list so that it is printed like the others.
      run::Runtime check(m, *p->program, p->module_name, "");
    } catch (const run::ModelError& e) {
      errors.push_back(front::Diagnostic{e.line, 1, e.what});
    }
  }
  if (!errors.empty()) {
    SayLines(m, front::FormatDiagnostics(p->source, p->module_name, errors));
    return 1;
  }
  // The directory of the source is dropped: "C:\SRC\PHONE.BAS" gives "PHONE.OBJ".
  std::string object = BaseName(file) + ".OBJ";
  if (!WriteFile(m, object, std::string(kObjectMarker) + host->string() + "\n", nullptr)) {
    Say(m, "Cannot write " + object);
    return 1;
  }
  return 0;
}

// Options are dropped and the other words joined without blanks, so "/EX PHONE, APP,,LIB;" becomes
// "PHONE,APP,,LIB" and splits into four fields, the third empty. Only the first two are used.
int RunLinkTool(dos::Machine& m, const std::string& args) {
  std::string text;
  for (const std::string& x : Words(args))
    if (x[0] != '/') text += x;
  while (!text.empty() && text.back() == ';') text.pop_back();
  std::vector<std::string> fields;
  size_t start = 0;
  // The last piece is added before the loop ends, so there is at least one field and fields[0]
  // exists even for empty text.
  for (;;) {
    size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::string obj = fields[0];
  if (obj.empty()) {
    Say(m, "No object file given");
    return 1;
  }
  if (!HasExtension(obj)) obj += ".OBJ";
  std::string exe = fields.size() > 1 && !fields[1].empty() ? fields[1] : BaseName(obj);
  if (!HasExtension(exe)) exe += ".EXE";

  std::optional<std::filesystem::path> obj_host = Existing(m, obj);
  std::string line;
  if (obj_host) {
    std::ifstream in(*obj_host, std::ios::binary);
    std::getline(in, line);
  }
  // For a missing object the line is still empty and fails this test as a foreign file does. The
  // marker must stand at the very start; what follows it is the source path.
  if (line.rfind(kObjectMarker, 0) != 0) {
    Say(m, "Cannot find file (" + obj + ")");
    return 1;
  }
  std::filesystem::path source = line.substr(std::string(kObjectMarker).size());
  std::filesystem::path interpreter = m.fs.program_dir().empty() ? std::filesystem::path("jexqb")
                                                                  : m.fs.program_dir() / "jexqb";
  std::filesystem::path exe_host;
  if (!WriteFile(m, exe, run::LinkedProgramText(interpreter, source), &exe_host)) {
    Say(m, "Cannot write " + exe);
    return 1;
  }
  std::error_code ec;
  // The execute bits are added to those the file has. The error_code form keeps a failure from
  // being thrown out of the tool.
  std::filesystem::permissions(exe_host,
                               std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, ec);
  return 0;
}

bool IsLinkedProgram(const std::filesystem::path& host_path) { return run::LinkedProgramSource(host_path).has_value(); }

// The source path is read from the file again, so a caller need not have asked IsLinkedProgram
// first.
int RunLinkedProgram(dos::Machine& m, const std::filesystem::path& host_path, const std::string& command_line) {
  std::optional<std::filesystem::path> source = run::LinkedProgramSource(host_path);
  if (!source) {
    Say(m, "File not found");
    return 1;
  }
  return run::RunProgramHost(m, *source, command_line);
}

}  // namespace qbasic::tools
