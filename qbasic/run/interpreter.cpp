// Running a QuickBASIC source on a machine: load, check, run, follow RUN of other sources,
// and report syntax errors and untrapped run-time errors as the run time does.
#include "qbasic/run/interpreter.h"

#include <new>

#include "dos/error.h"
#include "dos/error_messages.h"
#include "dos/machine.h"
#include "qbasic/run/builtin_expr.h"
#include "qbasic/run/common_block.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/program_loader.h"
#include "qbasic/run/runtime.h"

namespace qbasic::run {

namespace {

// RUN of one source after another: a program that only ever RUNs itself ends here, with
// "Out of memory" as a run time that kept each run would give.
constexpr int kMaxRuns = 10000;
constexpr int kOutOfMemory = 7;
// Diagnostics shown for a program that does not load.
constexpr size_t kMaxShown = 20;

void Line(dos::Machine& m, const std::string& text) {
  m.screen.print(text);
  m.screen.newline();
}

void StartMessage(dos::Machine& m) {
  dos::Screen& s = m.screen;
  if (s.col() != 1 || s.wrap_pending()) s.newline();
  s.newline();
}

void ReportDiagnostics(dos::Machine& m, const LoadedProgram& p) {
  StartMessage(m);
  size_t shown = 0;
  for (const front::Diagnostic& d : p.diagnostics) {
    if (shown++ == kMaxShown) break;
    Line(m, d.message + " in module " + p.module_name + " at line " + std::to_string(d.line) + ", column " +
                std::to_string(d.col));
  }
  m.record("error 2 " + (p.diagnostics.empty() ? std::string("Syntax error") : p.diagnostics.front().message));
}

// `routine`: the routine outside the program whose call ended it (error 73).
void ReportFatal(dos::Machine& m, const std::string& module, int code, uint32_t line,
                 const std::string& routine = "") {
  StartMessage(m);
  std::string text = dos::ErrorMessage(code);
  if (code == run::kFeatureUnavailable && !routine.empty()) text += ": routine " + routine;
  if (!module.empty()) text += " in module " + module;
  if (line > 0) text += " at line " + std::to_string(line);
  Line(m, text);
  m.record("error " + std::to_string(code) + " " + dos::ErrorMessage(code));
}

std::optional<std::filesystem::path> Find(dos::Machine& m, const std::string& dos_path) {
  for (const std::string& name : {dos_path, dos_path + ".BAS"}) {
    try {
      if (m.fs.exists(name)) return m.fs.resolve(name);
    } catch (const dos::Error&) {
    }
    if (name.find('.', name.find_last_of("\\/:") + 1) != std::string::npos) break;
  }
  return std::nullopt;
}

}  // namespace

int RunProgramHost(dos::Machine& m, const std::filesystem::path& host_path, const std::string& command_line) {
  std::filesystem::path host = host_path;
  std::string command = run::CommandText(command_line);
  int32_t pc = 0;
  std::shared_ptr<run::CommonBlock> common;  // what a CHAIN hands to the next program
  for (int runs = 0;; ++runs) {
    std::optional<LoadedProgram> p = LoadProgram(host);
    if (!p) {
      ReportFatal(m, "", 53, 0);
      return 1;
    }
    if (!p->diagnostics.empty()) {
      ReportDiagnostics(m, *p);
      return 1;
    }
    for (;; ++runs) {
      if (runs > kMaxRuns) {
        ReportFatal(m, p->module_name, kOutOfMemory, 0);
        return 1;
      }
      std::unique_ptr<run::Runtime> run;
      try {
        run = std::make_unique<run::Runtime>(m, *p->program, p->module_name, command);
      } catch (const run::ModelError& e) {
        StartMessage(m);
        Line(m, "Internal error: " + e.what + " in module " + p->module_name + " at line " + std::to_string(e.line));
        m.record("error 51 Internal error");
        return 1;
      }
      if (common) run::GiveCommon(*run, *common);
      common.reset();
      try {
        int status = 0;
        try {
          run->start(pc);
        } catch (const dos::ProgramEnd& e) {
          status = e.status;
        }
        // The end closes the files: what they still held failing to go out is the
        // program's error, not a quiet loss.
        m.files.close_all_checked();
        return status;
      } catch (const run::FatalError& e) {
        ReportFatal(m, p->module_name, e.code, e.line, run->missing_routine);
        return 1;
      } catch (const dos::Error& e) {
        ReportFatal(m, p->module_name, e.code, run->site_line, run->missing_routine);
        return 1;
      } catch (const std::bad_alloc&) {
        ReportFatal(m, p->module_name, 7, run->site_line);
        return 1;
      } catch (const run::RunRequest& r) {
        command.clear();
        if (r.path.empty()) {
          pc = r.pc;
          continue;
        }
        host = m.fs.resolve(r.path);
        common = r.common;
        pc = 0;
        break;
      }
    }
  }
}

int RunProgramFile(dos::Machine& m, const std::string& dos_path, const std::string& command_line) {
  std::optional<std::filesystem::path> host = Find(m, dos_path);
  if (!host) {
    ReportFatal(m, "", 53, 0);
    return 1;
  }
  return RunProgramHost(m, *host, command_line);
}

}  // namespace qbasic::run
