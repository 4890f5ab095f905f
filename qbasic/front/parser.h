// The parser: tokens to an unresolved program. Structured statements are already
// compiled to jumps; names, AS types, labels and calls are left for the resolver in the
// side tables below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qbasic/front/ast.h"
#include "qbasic/front/diagnostic.h"

namespace qbasic::front {

// The "AS type" part of a declaration.
struct AsClause {
  enum class Kind : uint8_t { None, Integer, Long, Single, Double, String, Fixed, User, Any };
  Kind kind = Kind::None;
  Expr length;            // Fixed: the length (a constant expression)
  std::string type_name;  // User: the TYPE name as written
  uint32_t line = 0;
  uint16_t col = 0;
};

// One name in DIM / REDIM / SHARED / STATIC / COMMON or a parameter list. `name` is an
// ExprKind::Name whose type is the one its suffix or the DEF range gives; for arrays
// with bounds, name.args holds lower, upper pairs (lower Omitted when not written).
struct DeclVar {
  Expr name;
  bool array = false;     // written with parentheses
  AsClause as;
};

struct DeclRecord {
  std::vector<DeclVar> vars;
  bool shared = false;    // DIM SHARED / REDIM SHARED / COMMON SHARED
};

// A SUB, FUNCTION or DEF FN header, or a DECLARE.
struct ProcHeader {
  ProcKind kind = ProcKind::Sub;
  std::string name;       // as written, with its suffix
  TypeRef type;           // FUNCTION / DEF FN: result type from the suffix or DEF range
  std::vector<DeclVar> params;
  bool is_static = false;
  bool declare_only = false;  // DECLARE
  std::string alias;      // DECLARE ... ALIAS "name": a routine outside the program
  uint32_t proc = 0;      // index into Program::procs (definitions only)
  uint32_t line = 0;
  uint16_t col = 0;
};

struct TypeBlock {
  struct Field {
    std::string name;
    AsClause as;
    uint32_t line = 0;
    uint16_t col = 0;
  };
  std::string name;
  std::vector<Field> fields;
  uint32_t line = 0;
  uint16_t col = 0;
};

// A label or line number where it is defined: the statement it names and how many DATA
// items come before it (for RESTORE).
struct LabelDef {
  std::string key;        // upper-case name, or the digits of a line number
  uint32_t proc = 0;
  uint32_t pc = 0;
  uint32_t data_index = 0;
  uint32_t line = 0;
  uint16_t col = 0;
};

// A label reference waiting for its target.
struct LabelUse {
  enum class Kind : uint8_t {
    Jump,     // GOTO, GOSUB, RETURN label, IF ... THEN n: same procedure
    Module,   // ON ERROR, RESUME, ON TIMER / KEY, RUN n: module-level code
    Restore,  // RESTORE: a data index
  };
  Kind kind = Kind::Jump;
  uint32_t proc = 0;
  uint32_t pc = 0;
  int32_t slot = -1;      // -1: Stmt::target, else Stmt::targets[slot]
  std::string key;
  uint32_t line = 0;
  uint16_t col = 0;
};

struct ParsedUnit {
  Program program;        // code with Name expressions and Decl* statements
  std::vector<DeclRecord> decls;
  std::vector<ProcHeader> headers;
  std::vector<TypeBlock> types;
  std::vector<LabelDef> labels;
  std::vector<LabelUse> label_uses;
  Diagnostics diagnostics;
};

// The names the compiler uses for its own temporaries begin with this byte, which no
// identifier can contain.
inline constexpr char kHiddenPrefix = '\x01';

ParsedUnit Parse(std::string_view source);

// The upper-case form of an identifier (ASCII letters only).
std::string UpperName(std::string_view name);

}  // namespace qbasic::front
