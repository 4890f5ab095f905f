// Built-in functions: their ids in the program model and the argument and result types
// the resolver gives them. After resolution every argument already has the type listed
// here (Convert nodes inserted); "num" means the argument keeps its own numeric type.
//
// CINT / CLNG / CSNG / CDBL become Convert nodes, and LEN of a non-string variable
// (a record, a number) or of a fixed-length string variable becomes a literal, so they
// have no id here. TAB and SPC are print items (ast.h), not functions.
#pragma once

#include <cstdint>
#include <string_view>

namespace qbasic::front {

enum class Builtin : uint16_t {
  // strings                     arguments                       -> result
  Asc,        // (string)                                   -> INTEGER
  Chr,        // (INTEGER)                                  -> STRING
  Hex,        // (INTEGER or LONG)                          -> STRING
  Oct,        // (INTEGER or LONG)                          -> STRING
  Instr,      // (INTEGER start, string, string); start 1 when not written -> INTEGER
  Lcase,      // (string)                                   -> STRING
  Ucase,      // (string)                                   -> STRING
  Left,       // (string, INTEGER)                          -> STRING
  Right,      // (string, INTEGER)                          -> STRING
  Mid,        // (string, INTEGER start, INTEGER length or Omitted) -> STRING
  Len,        // (string)                                   -> INTEGER
  Ltrim,      // (string)                                   -> STRING
  Rtrim,      // (string)                                   -> STRING
  Space,      // (INTEGER)                                  -> STRING
  StringFn,   // STRING$(INTEGER count, INTEGER code or string) -> STRING
  Str,        // (num)                                      -> STRING
  Val,        // (string)                                   -> DOUBLE
  Mki,        // (INTEGER)                                  -> STRING
  Mkl,        // (LONG)                                     -> STRING
  Mks,        // (SINGLE)                                   -> STRING
  Mkd,        // (DOUBLE)                                   -> STRING
  Cvi,        // (string)                                   -> INTEGER
  Cvl,        // (string)                                   -> LONG
  Cvs,        // (string)                                   -> SINGLE
  Cvd,        // (string)                                   -> DOUBLE
  Mksmbf,     // (SINGLE), as Microsoft Binary Format        -> STRING
  Mkdmbf,     // (DOUBLE), as Microsoft Binary Format        -> STRING
  Cvsmbf,     // (string in Microsoft Binary Format)         -> SINGLE
  Cvdmbf,     // (string in Microsoft Binary Format)         -> DOUBLE
  // numbers
  Abs,        // (num)                                      -> same type
  Sgn,        // (num)                                      -> INTEGER
  Int,        // (num)                                      -> same type
  Fix,        // (num)                                      -> same type
  Sqr, Sin, Cos, Tan, Atn, Exp, Log,  // (SINGLE or DOUBLE) -> same type
  Rnd,        // (SINGLE or Omitted)                        -> SINGLE
  Timer,      // ()                                         -> SINGLE
  // machine, screen and keyboard
  Inkey,      // ()                                         -> STRING
  InputStr,   // INPUT$(INTEGER count, INTEGER file number or Omitted) -> STRING
  Csrlin,     // ()                                         -> INTEGER
  Pos,        // (INTEGER, ignored)                         -> INTEGER
  ScreenFn,   // SCREEN(INTEGER row, INTEGER col, INTEGER flag or Omitted) -> INTEGER
  Lpos,       // (INTEGER)                                  -> INTEGER
  Date,       // DATE$ ()                                   -> STRING
  Time,       // TIME$ ()                                   -> STRING
  Command,    // COMMAND$ ()                                -> STRING
  Environ,    // ENVIRON$(string name or INTEGER index)     -> STRING
  Peek,       // (LONG address)                             -> INTEGER
  Fre,        // (any one argument)                         -> LONG
  Stick,      // (INTEGER 0-3): no joystick, 0              -> INTEGER
  Strig,      // (INTEGER 0-7): no joystick, 0              -> INTEGER
  // files
  Eof,        // (INTEGER file number)                      -> INTEGER
  Lof,        // (INTEGER)                                  -> LONG
  Loc,        // (INTEGER)                                  -> LONG
  SeekFn,     // SEEK(INTEGER)                              -> LONG
  FreeFile,   // ()                                         -> INTEGER
  // arrays
  Lbound,     // (WholeArray, INTEGER dimension; 1 when not written) -> INTEGER
  Ubound,     // (WholeArray, INTEGER dimension; 1 when not written) -> INTEGER
  // errors
  Err,        // ()                                         -> INTEGER
  Erl,        // ()                                         -> LONG
  // recognised but unavailable here (INP, VARPTR, POINT ...): Expr::text holds the
  // name; raises "Advanced feature unavailable" at run time -> INTEGER (STRING when
  // the name ends in $); Expr::proc = kExternalRoutine marks a call of a FUNCTION
  // declared with ALIAS (Expr::text its name)
  Unavailable,
};

inline constexpr uint32_t kExternalRoutine = 1;

// The QuickBASIC spelling of a built-in ("MID$", "LBOUND"), for messages and dumps.
std::string_view BuiltinName(Builtin fn);

}  // namespace qbasic::front
