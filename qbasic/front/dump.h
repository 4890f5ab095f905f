// A readable listing of a resolved Program, one statement per line, for tests and for
// looking at what the front end made of a source.
#pragma once

#include <string>

#include "qbasic/front/ast.h"

namespace qbasic::front {

// Expressions print as, for example:
//   5%  70000&  1.5!  2#  "text"       literals with their type
//   g:x%  l:i  g:index(l:i).name       variables (g: module, l: local) with members
//   (g:a + 1%)  -g:b  NOT g:c          operators, fully parenthesised
//   int(g:s)  lng()  sng()  dbl()       conversions
//   LEFT$(g:a$, 2%)                    built-ins
//   getinput$(&g:x$, 25%)              user FUNCTION calls: & by reference,
//                                      && copy-back, [] whole array
// and statements as "pc: KIND operands", with "-> pc" for jump targets.
std::string DumpExpr(const Program& program, uint32_t proc, const Expr& e);
std::string DumpStmt(const Program& program, uint32_t proc, const Stmt& s);
std::string DumpProcedure(const Program& program, uint32_t proc);
std::string Dump(const Program& program);

const char* StmtKindName(StmtKind kind);

}  // namespace qbasic::front
