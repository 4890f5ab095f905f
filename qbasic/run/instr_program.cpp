// Starting other programs: RUN (a QuickBASIC source runs afresh in this interpreter, any
// other program file replaces the running program), CHAIN, and SHELL through the command
// interpreter.
#include <algorithm>

#include "basic/text.h"
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/common_block.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/linked_program.h"

namespace qbasic::run {

namespace {

// A RUN that keeps failing (typically RUN "menu" from the error handler when there is no
// menu) ends the program after this many attempts instead of looping for ever.
constexpr int kMaxRunFailures = 3;

std::string Extension(const std::string& name) {
  size_t slash = name.find_last_of("\\/:");
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return basic::UCase(name.substr(dot));
}

bool IsExecutableExtension(const std::string& ext) { return ext == ".EXE" || ext == ".COM" || ext == ".BAT"; }

bool Exists(dos::Machine& m, const std::string& name) {
  try {
    return m.fs.exists(name);
  } catch (const dos::Error&) {
    return false;
  }
}

class RunProgram : public Instr {
 public:
  RunProgram(ExprNodePtr name, int32_t line_pc, bool chain)
      : name_(std::move(name)), line_pc_(line_pc), chain_(chain) {}
  int32_t exec(Runtime& rt, int32_t) const override {
    if (!name_) {
      rt.m.files.close_all_checked();
      throw RunRequest{"", line_pc_ < 0 ? 0 : line_pc_, false, nullptr};
    }
    std::string buf;
    std::string name(name_->sval(rt, buf));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (name.empty()) throw dos::Error(dos::kBadFileName);
    start(rt, name);
    if (++rt.run_failures >= kMaxRunFailures) throw FatalError{dos::kFileNotFound, info.line};
    throw dos::Error(dos::kFileNotFound);
  }

 private:
  // Starts `name` when it can be found; returns when it cannot.
  void start(Runtime& rt, const std::string& name) const {
    dos::Machine& m = rt.m;
    std::string ext = Extension(name);
    std::vector<std::string> sources;
    if (ext.empty()) sources.push_back(name + ".BAS");
    if (!ext.empty() && !IsExecutableExtension(ext)) sources.push_back(name);
    for (const std::string& s : sources) {
      if (!Exists(m, s)) continue;
      if (LinkedProgramSource(m.fs.resolve(s))) hand_over(m, s);
      if (!chain_) m.files.close_all_checked();
      throw RunRequest{s, 0, chain_, chain_ ? TakeCommon(rt) : nullptr};
    }
    if (m.resolver && m.resolver(m, name)) hand_over(m, name);
    std::vector<std::string> programs;
    if (ext.empty()) {
      for (const char* e : {".EXE", ".COM", ".BAT"}) programs.push_back(name + e);
    } else if (IsExecutableExtension(ext)) {
      programs.push_back(name);
    }
    for (const std::string& p : programs) {
      if (Exists(m, p)) hand_over(m, p);
      std::filesystem::path in_program_dir = m.fs.program_dir() / p;
      std::error_code ec;
      if (!m.fs.program_dir().empty() && std::filesystem::is_regular_file(in_program_dir, ec))
        hand_over(m, in_program_dir.string());
    }
  }

  // RUN closes the files before the program starts: a write that fails there is the
  // RUN's error.
  void hand_over(dos::Machine& m, const std::string& path) const {
    if (!chain_) m.files.close_all_checked();
    m.launcher.hand_over(m, path);
  }

  ExprNodePtr name_;
  int32_t line_pc_;
  bool chain_;
};

class Shell : public Instr {
 public:
  explicit Shell(ExprNodePtr cmd) : cmd_(std::move(cmd)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    std::string buf;
    std::string cmd = cmd_ ? std::string(cmd_->sval(rt, buf)) : std::string();
    rt.m.present();
    rt.m.files.flush();  // the command may read what the program wrote
    rt.m.launcher.shell(rt.m, cmd);
    return pc + 1;
  }

 private:
  ExprNodePtr cmd_;
};


}  // namespace

InstrPtr CompileProgramStatement(Compiler& c, const front::Stmt& s) {
  switch (s.kind) {
    case front::StmtKind::Run:
      if (Compiler::given(s.args, 0)) return std::make_unique<RunProgram>(c.expr_as(s.args[0], Kind::String), -1, false);
      return std::make_unique<RunProgram>(nullptr, s.aux == 1 ? s.target : -1, false);
    case front::StmtKind::Chain:
      if (!Compiler::given(s.args, 0)) throw ModelError("CHAIN without a file");
      return std::make_unique<RunProgram>(c.expr_as(s.args[0], Kind::String), -1, true);
    case front::StmtKind::Shell:
      return std::make_unique<Shell>(Compiler::given(s.args, 0) ? c.expr_as(s.args[0], Kind::String) : nullptr);
    default: return nullptr;
  }
}

}  // namespace qbasic::run
