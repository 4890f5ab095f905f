// Nop removal: a forward pass numbers the statements kept, then every pc a statement
// holds (its jump targets, in its own procedure or in module code for error and event
// handlers, and where RESUME NEXT goes after an error in it) is renumbered to the first
// kept statement at or after it.
#include "qbasic/front/compact.h"

#include <vector>

namespace qbasic::front {

namespace {

// Targets that name a pc in module code whatever procedure the statement is in.
bool TargetsModule(const Stmt& s) {
  switch (s.kind) {
    case StmtKind::OnErrorGoto:
    case StmtKind::OnTimer:
    case StmtKind::OnKey:
      return true;
    case StmtKind::Resume:
      return s.aux == 2;
    case StmtKind::Run:
      return s.aux == 1;
    default:
      return false;
  }
}

bool HasPcTarget(const Stmt& s) {
  switch (s.kind) {
    case StmtKind::Jump:
    case StmtKind::JumpIfFalse:
    case StmtKind::JumpIfTrue:
    case StmtKind::ForInit:
    case StmtKind::ForNext:
    case StmtKind::Gosub:
    case StmtKind::Return:
    case StmtKind::OnGoto:
    case StmtKind::OnGosub:
      return true;
    default:
      return TargetsModule(s);
  }
}

}  // namespace

void RemoveNops(Program& program) {
  std::vector<std::vector<int32_t>> maps(program.procs.size());
  for (size_t i = 0; i < program.procs.size(); ++i) {
    const std::vector<Stmt>& code = program.procs[i].code;
    std::vector<int32_t>& map = maps[i];
    map.resize(code.size() + 1);
    int32_t kept = 0;
    for (size_t pc = 0; pc < code.size(); ++pc) {
      map[pc] = kept;
      if (code[pc].kind != StmtKind::Nop) ++kept;
    }
    map[code.size()] = kept;
  }
  auto remap = [&](const std::vector<int32_t>& map, int32_t& pc) {
    if (pc >= 0 && static_cast<size_t>(pc) < map.size()) pc = map[static_cast<size_t>(pc)];
  };
  for (size_t i = 0; i < program.procs.size(); ++i) {
    for (Stmt& s : program.procs[i].code) {
      remap(maps[i], s.resume_next);
      if (!HasPcTarget(s)) continue;
      const std::vector<int32_t>& map = TargetsModule(s) ? maps[0] : maps[i];
      remap(map, s.target);
      for (int32_t& t : s.targets) remap(map, t);
      if (s.kind == StmtKind::ForNext) {
        int32_t init = static_cast<int32_t>(s.index);
        remap(map, init);
        s.index = static_cast<uint32_t>(init);
      }
    }
    std::vector<Stmt>& code = program.procs[i].code;
    std::vector<Stmt> kept;
    kept.reserve(code.size());
    for (Stmt& s : code)
      if (s.kind != StmtKind::Nop) kept.push_back(std::move(s));
    code = std::move(kept);
  }
}

}  // namespace qbasic::front
