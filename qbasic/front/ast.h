// The program model: what the front end (lexer -> parser -> resolver) produces and the
// run time walks.
//
// A Program is a set of procedures; procs[0] is the module-level code, then every SUB,
// FUNCTION and DEF FN in source order. Each procedure has one FLAT list of statements
// (`code`). Block statements (IF / ELSEIF / ELSE, SELECT CASE, FOR / NEXT, DO / LOOP,
// WHILE / WEND, EXIT) are already compiled into jumps whose targets are indexes into
// the same list, so a GOTO may leave or enter any block. Labels and line numbers are
// gone: every reference is a statement index (a "pc").
//
// Names are gone too. A variable is a slot: Scope::Global indexes Program::globals
// (module-level variables, also those a SUB reaches through SHARED / DIM SHARED /
// COMMON SHARED), Scope::Local indexes the running procedure's `locals` (a fresh set
// per call, except STATIC ones). Parameters are the first locals of a procedure and are
// bound by reference to the caller's storage (Expr::pass says how). CONST names are
// replaced by literals. Record member paths are a constant byte offset into the
// variable (or array element) buffer, in file layout: INTEGER 2, LONG 4, SINGLE 4,
// DOUBLE 8, STRING * n n bytes, nested types inline, no padding.
//
// Types are explicit: every expression carries its result type, and the resolver
// inserts Convert nodes so that arithmetic and comparison operands have one type, an
// assignment's value has the target's type, and built-in arguments have the types the
// built-in takes (see builtins.h). Converts are between numeric types only; integer
// conversions from floating types round halves to even and overflow is error 6 at run
// time. Strings are never converted: a string value may be read from STRING or
// STRING * n storage (both IsString()), and storing into STRING * n pads or cuts.
//
// Compiler temporaries are ordinary variables marked `hidden`: the limit and step of
// each FOR and the value of each SELECT CASE, in the running procedure's scope.
//
// Only ExprKind::Name, the Decl* statements and Nop exist between parsing and
// resolution; a Program returned by Load() never contains them. ValidateProgram
// (validate.h) checks these promises; Dump (dump.h) lists a program readably.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qbasic/front/builtins.h"

namespace qbasic::front {

// ---------------------------------------------------------------- types

enum class BaseType : uint8_t {
  Integer,  // 16-bit signed
  Long,     // 32-bit signed
  Single,   // IEEE float32
  Double,   // IEEE float64
  String,   // variable-length string
  Fixed,    // STRING * n (n = TypeRef::extent)
  Record,   // user TYPE (TypeRef::extent indexes Program::types)
};

struct TypeRef {
  BaseType base = BaseType::Single;
  uint32_t extent = 0;  // Fixed: length in bytes; Record: index into Program::types

  bool IsNumeric() const { return base <= BaseType::Double; }
  bool IsIntegral() const { return base == BaseType::Integer || base == BaseType::Long; }
  // String or STRING * n: both give a string value in expressions.
  bool IsString() const { return base == BaseType::String || base == BaseType::Fixed; }
  bool operator==(const TypeRef&) const = default;

  static TypeRef Integer() { return {BaseType::Integer, 0}; }
  static TypeRef Long() { return {BaseType::Long, 0}; }
  static TypeRef Single() { return {BaseType::Single, 0}; }
  static TypeRef Double() { return {BaseType::Double, 0}; }
  static TypeRef String() { return {BaseType::String, 0}; }
  static TypeRef Fixed(uint32_t n) { return {BaseType::Fixed, n}; }
  static TypeRef Record(uint32_t type_index) { return {BaseType::Record, type_index}; }
};

struct Member {
  std::string name;      // as written in the TYPE block
  TypeRef type;
  uint32_t offset = 0;   // byte offset inside the record
  uint32_t size = 0;     // byte size
};

struct RecordType {
  std::string name;
  std::vector<Member> members;
  uint32_t size = 0;     // LEN of a variable of this type
  uint32_t line = 0;
};

// ---------------------------------------------------------------- variables

enum class Scope : uint8_t { Global, Local };

struct Variable {
  std::string name;          // as first written, with its type suffix if it had one
  TypeRef type;              // element type for arrays
  bool is_array = false;
  uint8_t dims = 0;          // arrays: number of subscripts (from DIM or first use)
  bool auto_dim = false;     // array never DIMmed: created 0..10 (OPTION BASE..10) per
                             // dimension on first use
  bool is_param = false;     // locals only: bound by reference to the caller's argument
  bool is_static = false;    // locals only: keeps its value between calls
  bool hidden = false;       // compiler temporary (FOR limit/step, SELECT CASE value)
  uint32_t line = 0;         // where it was declared or first used
};

// ---------------------------------------------------------------- expressions

enum class ExprKind : uint8_t {
  Omitted,      // a left-out argument (LOCATE , , 0) or optional operand
  Literal,      // number (value in `number`, type says which) or string (`text`)
  Var,          // scalar, array element (args = subscripts) or member path (offset)
  WholeArray,   // an array as a whole: a() argument, LBOUND/UBOUND, ERASE, DIM
  Unary,        // op = Neg or Not, args[0]
  Binary,       // op, args[0], args[1]
  Convert,      // args[0] converted to `type`
  Builtin,      // fn, args
  CallFunction, // user FUNCTION procs[proc], args (each with its `pass`)
  CallDefFn,    // DEF FN procs[proc], args by value
  Name,         // unresolved (parser output only): text, args, path
};

enum class Op : uint8_t {
  Neg, Not,                                  // unary
  Pow, Mul, Div, IntDiv, Mod, Add, Sub,      // arithmetic; Add on strings concatenates
  Eq, Ne, Lt, Gt, Le, Ge,                    // relational: INTEGER -1 / 0
  And, Or, Xor, Eqv, Imp,                    // bitwise on INTEGER / LONG
};

// How a user SUB / FUNCTION argument is passed.
enum class ArgPass : uint8_t {
  Value,     // evaluated into a temporary (expressions, parenthesised variables)
  Ref,       // the variable itself (same type as the parameter)
  CopyBack,  // STRING * n (variable or member) to a STRING parameter: a temporary
             // string, copied back (padded / cut) when the call returns
  Array,     // a whole array (WholeArray) to an array parameter
};


struct Expr {
  ExprKind kind = ExprKind::Omitted;
  TypeRef type;                  // result type
  Op op = Op::Add;               // Unary / Binary
  Builtin fn{};                  // Builtin
  ArgPass pass = ArgPass::Value; // when this is an argument of a user procedure
  Scope scope = Scope::Global;   // Var / WholeArray
  uint32_t slot = 0;             // Var / WholeArray: index into globals or locals
  uint32_t offset = 0;           // Var: byte offset of the member path (0 otherwise)
  uint32_t proc = 0;             // CallFunction / CallDefFn: index into Program::procs
  double number = 0;             // numeric Literal (exact for every numeric type)
  std::string text;              // string Literal; Name: the identifier
  std::string path;              // Name only: ".member.member" written after a ')'
  std::vector<Expr> args;        // operands, subscripts, arguments
  bool parenthesised = false;    // written as (x): never passed by reference
  uint32_t line = 0;
  uint16_t col = 0;
};

// ---------------------------------------------------------------- statements

// Stmt fields each kind uses (unlisted fields are unused):
//   args    operand expressions, Omitted for left-out ones
//   vars    variable operands (Var / WholeArray expressions)
//   target  a pc in the same procedure; -1 = none
//   targets list of pcs (ON n GOTO / GOSUB)
//   index   procedure / data / slot index as noted
//   aux     a small kind-specific selector as noted
enum class StmtKind : uint8_t {
  Nop,          // nothing; only in the parser's output (a loaded Program has none:
                // declarations, END IF and the like are removed, jumps moved on)

  // assignment and memory
  Let,          // vars[0] = args[0] (a number of vars[0]'s type, a string for a string
                // target, a record of the same TYPE for a record)
  MidSet,       // MID$(vars[0], args[0] [, args[1]]) = args[2]
  Lset, Rset,   // LSET / RSET vars[0] = args[0]
  Swap,         // SWAP vars[0], vars[1] (same type)
  Dim,          // allocate each vars[i] (WholeArray; args = lo1, hi1, lo2, hi2 ...)
                // aux: 0 DIM, 1 REDIM
  Erase,        // ERASE vars...
  Read,         // READ vars...
  Restore,      // RESTORE: index = first Program::data item to read next
  DefSeg,       // DEF SEG [= args[0]] (Omitted: default segment)
  Poke,         // POKE args[0], args[1]

  // control
  Jump,         // goto target
  JumpIfFalse,  // if args[0] == 0 goto target (args[0] numeric)
  JumpIfTrue,   // if args[0] != 0 goto target
  ForInit,      // FOR: vars[0] = args[0] (start); args[1] (limit) and args[2] (step,
                // literal 1 when not written) are stored once into the hidden variables
                // aux_slots[0] and aux_slots[1], of vars[0]'s type, in the running
                // procedure (Scope::Local in a SUB / FUNCTION / DEF FN, Scope::Global in
                // module code); if the loop does not run at all, goto target (the
                // statement after its ForNext)
  ForNext,      // NEXT: vars[0] += step; if still within the limit goto target (the
                // first statement of the body); aux_slots as in ForInit; index = the
                // pc of its ForInit
  Gosub,        // push return point, goto target
  Return,       // RETURN: pop; target -1 = back to the return point, else goto target
  OnGoto,       // ON args[0] GOTO targets (out of range: next statement; < 0 / > 255 error 5)
  OnGosub,      // ON args[0] GOSUB targets
  Call,         // CALL procs[index] with args (each with its `pass`)
  ExitProc,     // leave the running SUB / FUNCTION / DEF FN (also its implicit END)
  End,          // END (also the implicit end of module code)
  Stop,
  System,
  Run,          // RUN [args[0] string] / RUN line (target in module code, aux 1)
  Chain,        // CHAIN args[0]
  Shell,        // SHELL [args[0]]
  Sleep,        // SLEEP [args[0]]
  Randomize,    // RANDOMIZE [args[0]] (Omitted: ask for the seed)
  Clear,        // CLEAR [,...] (args ignored)

  // errors and events
  OnErrorGoto,  // target = pc in module code; -1 = ON ERROR GOTO 0
  Resume,       // aux 0: RESUME / RESUME 0, 1: RESUME NEXT, 2: RESUME target (module pc)
  Error,        // ERROR args[0]
  OnTimer,      // ON TIMER(args[0]) GOSUB target (module pc)
  OnKey,        // ON KEY(args[0]) GOSUB target (module pc)
  TimerCtl,     // TIMER ON / OFF / STOP: aux 0 / 1 / 2
  KeyCtl,       // KEY(args[0]) ON / OFF / STOP: aux 0 / 1 / 2
  KeyLine,      // KEY ON / KEY OFF / KEY LIST: aux 0 / 1 / 2
  KeySet,       // KEY args[0], args[1]

  // screen, keyboard, sound
  Print,        // PRINT / LPRINT / PRINT #: aux 0 screen, 1 printer, 2 file (args[0] =
                // file number); items; newline = the list did not end in ; or ,
  Write,        // WRITE [#args[0],] values: aux 0 screen, 2 file; values in args[1..]
                // (args[0] Omitted for the screen)
  Input,        // INPUT [;] ["prompt" ; | ,] vars / INPUT #args[0], vars: aux 0 keyboard,
                // 2 file; text = prompt; flags
  LineInput,    // LINE INPUT [;] ["prompt";] vars[0] / LINE INPUT #args[0], vars[0]
  Locate,       // LOCATE args[0..4] (row, col, cursor, start, stop; Omitted kept)
  Color,        // COLOR args[0..2]
  Cls,          // CLS [args[0]]
  ViewPrint,    // VIEW PRINT [args[0] TO args[1]] (no args: whole screen)
  Width,        // WIDTH args[0] [, args[1]]: aux 0 screen, 1 LPRINT (args[0]),
                // 2 file / device (args[0] number or name, args[1] width)
  Screen,       // SCREEN [mode] [, colour] [, apage] [, vpage] (only mode 0 is available)
  Pcopy,        // PCOPY args[0] (from page), args[1] (to page)
  Beep,
  Sound,        // SOUND args[0], args[1]
  Play,         // PLAY args[0] (accepted, ignored)

  // files
  Open,         // file args[0], number args[1], record length args[2] (Omitted),
                // aux = OpenMode; old syntax: aux OpenMode::FromString, mode string args[3]
  Close,        // CLOSE [numbers in args] (none: all)
  Get, Put,     // GET / PUT #args[0] [, args[1] record / position] [, vars[0]]
  Field,        // FIELD #args[0], args[1] AS vars[0], args[2] AS vars[1] ...
  Seek,         // SEEK #args[0], args[1]
  Kill,         // KILL args[0]
  Name,         // NAME args[0] AS args[1]
  Files,        // FILES [args[0]]
  MkDir, RmDir, ChDir,  // args[0]

  Unavailable,  // a recognised statement this machine cannot do (text = its name):
                // "Advanced feature unavailable" at run time; aux 1: a CALL of a SUB
                // declared with ALIAS (text = the SUB's name)

  // Parser output only: the resolver turns these into Nop (or Dim) and never leaves
  // them in a loaded Program.
  DeclDim,      // DIM / REDIM (aux 0 / 1): index = the parser's declaration record
  DeclShared,   // SHARED in a procedure: index = declaration record
  DeclStatic,   // STATIC in a procedure: index = declaration record
  DeclCommon,   // COMMON [SHARED]: index = declaration record
  DeclConst,    // CONST vars[0] (Name) = args[0]
};

enum class OpenMode : uint8_t { Input, Output, Append, Random, Binary, FromString };

enum class PrintItemKind : uint8_t {
  Value,  // print expr (a number as STR$ + a blank; under USING formatted)
  Comma,  // next 14-column zone (never produced after USING: commas there separate)
  Tab,    // TAB(expr)
  Spc,    // SPC(expr)
  Using,  // from here on, values are formatted with the format string expr
};

struct PrintItem {
  PrintItemKind kind = PrintItemKind::Value;
  Expr expr;
};

// Statement flags.
enum : uint8_t {
  kNewline = 1,        // Print: end the line after the items
  kPromptQuestion = 2, // Input: "prompt"; shows "? " after the prompt (also no prompt)
  kNoNewline = 4,      // Input / LineInput: INPUT; keeps the cursor on the line
  kEndOfText = 8,      // End: the implicit end after the module's last line
  kDynamic = 16,       // Dim: after $DYNAMIC, arrays with constant bounds are dynamic too
};

struct Stmt {
  StmtKind kind = StmtKind::Nop;
  uint8_t aux = 0;
  uint8_t flags = 0;
  uint16_t col = 0;             // column of the statement's first token (1-based)
  uint32_t line = 0;            // source line (1-based), for messages
  int32_t line_number = -1;     // the QB line number written on this statement's line
  int32_t erl = 0;              // ERL: this line's number, or the closest one before
  int32_t target = -1;
  int32_t resume_next = -1;     // where RESUME NEXT goes after an error here; -1: the next pc
  uint32_t index = 0;
  uint32_t aux_slots[2] = {0, 0};
  std::vector<Expr> args;
  std::vector<Expr> vars;
  std::vector<int32_t> targets;
  std::vector<PrintItem> items;
  std::string text;
};

// ---------------------------------------------------------------- procedures

enum class ProcKind : uint8_t { Module, Sub, Function, DefFn };

struct Procedure {
  ProcKind kind = ProcKind::Module;
  std::string name;              // as declared ("getinput$", "FNpad$"); "" for module code
  TypeRef result;                // Function / DefFn result type
  uint32_t param_count = 0;      // locals[0 .. param_count) are the parameters
  int32_t result_slot = -1;      // Function / DefFn: local slot holding the result
  bool is_static = false;        // SUB ... STATIC: every local keeps its value
  std::vector<Variable> locals;  // empty for module code (its variables are globals)
  std::vector<Stmt> code;        // ends with ExitProc (procedures) or End (module)
  uint32_t line = 0;
};

// One DATA item, in source order over the whole file.
struct DataItem {
  std::string text;      // as written (unquoted items with surrounding blanks removed)
  bool quoted = false;
  uint32_t line = 0;
  int32_t erl = 0;
};

struct Program {
  std::string file_name;             // as given to Load (for run-time messages)
  std::vector<RecordType> types;
  std::vector<Variable> globals;
  std::vector<Procedure> procs;      // procs[0] = module-level code
  std::vector<DataItem> data;
  std::vector<uint32_t> common;      // globals named by COMMON, in the order written
  uint8_t option_base = 0;
};

// Byte size of a value of type t (LEN): 2, 4, 4, 8, n, record size; variable-length
// strings have no fixed size (0).
inline uint32_t ByteSize(const Program& p, TypeRef t) {
  switch (t.base) {
    case BaseType::Integer: return 2;
    case BaseType::Long: return 4;
    case BaseType::Single: return 4;
    case BaseType::Double: return 8;
    case BaseType::String: return 0;
    case BaseType::Fixed: return t.extent;
    case BaseType::Record: return t.extent < p.types.size() ? p.types[t.extent].size : 0;
  }
  return 0;
}

}  // namespace qbasic::front
