// Compiling a whole program: one instruction per statement of every procedure, each
// knowing its source line and ERL.
#include "qbasic/run/compile.h"

#include <stdexcept>

#include "dos/error.h"
#include "dos/error_messages.h"

namespace qbasic::run {

InstrPtr CompileStatement(Compiler& c, const front::Stmt& s) {
  using Group = InstrPtr (*)(Compiler&, const front::Stmt&);
  for (Group g : {CompileControlStatement, CompileDataStatement, CompileScreenStatement, CompileInputStatement,
                  CompileFileStatement, CompileErrorStatement, CompileProgramStatement}) {
    if (InstrPtr in = g(c, s)) return in;
  }
  throw ModelError("statement kind the run time does not know");
}

namespace {

// Every jump target must be a statement of the procedure it belongs to (handlers, RESUME
// and RUN line targets are in module code).
void CheckTargets(const front::Procedure& p, const front::Procedure& module) {
  auto in = [](int32_t t, const front::Procedure& proc) { return t >= 0 && static_cast<size_t>(t) < proc.code.size(); };
  for (const front::Stmt& s : p.code) {
    bool ok = true;
    switch (s.kind) {
      case front::StmtKind::Jump:
      case front::StmtKind::JumpIfFalse:
      case front::StmtKind::JumpIfTrue:
      case front::StmtKind::ForInit:
      case front::StmtKind::ForNext:
      case front::StmtKind::Gosub: ok = in(s.target, p); break;
      case front::StmtKind::Return: ok = s.target == -1 || in(s.target, p); break;
      case front::StmtKind::OnGoto:
      case front::StmtKind::OnGosub:
        for (int32_t t : s.targets) ok = ok && in(t, p);
        break;
      case front::StmtKind::OnErrorGoto: ok = s.target == -1 || in(s.target, module); break;
      case front::StmtKind::OnTimer:
      case front::StmtKind::OnKey: ok = in(s.target, module); break;
      case front::StmtKind::Resume: ok = s.aux != 2 || in(s.target, module); break;
      case front::StmtKind::Run: ok = s.aux != 1 || in(s.target, module); break;
      default: break;
    }
    if (!ok) throw ModelError("jump target outside its procedure", s.line);
  }
  if (p.code.empty()) throw ModelError("a procedure without statements", p.line);
  front::StmtKind last = p.code.back().kind;
  if (last != front::StmtKind::End && last != front::StmtKind::ExitProc && last != front::StmtKind::Jump &&
      last != front::StmtKind::System)
    throw ModelError("a procedure that does not end", p.line);
}

}  // namespace

void CompileProgram(Runtime& rt) {
  const front::Program& p = rt.prog;
  if (p.procs.empty()) throw ModelError("a program without module code");
  for (size_t i = 0; i < p.procs.size(); ++i) CheckTargets(p.procs[i], p.procs[0]);
  try {
    for (size_t i = 0; i < p.procs.size(); ++i) {
      Proc& proc = *rt.procs[i];
      Compiler c(rt, proc);
      for (const front::Stmt& s : proc.src->code) {
        InstrPtr in;
        try {
          in = CompileStatement(c, s);
        } catch (const dos::Error& e) {
          throw ModelError(dos::ErrorMessage(e.code), s.line);
        } catch (ModelError& e) {
          if (e.line == 0) e.line = s.line;
          throw;
        }
        in->info.line = s.line;
        in->info.erl = s.erl;
        in->info.resume_next = s.resume_next;
        proc.code.push_back(std::move(in));
      }
    }
  } catch (const std::out_of_range&) {
    throw ModelError("a statement without its operands", 0);
  }
}

}  // namespace qbasic::run
