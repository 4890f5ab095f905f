// Identifier and reserved-word checks of field variable names.
#include "common/variable_name.h"

#include <algorithm>
#include <iterator>

#include "basic/text.h"

namespace jex {
namespace {

// QuickBASIC 4.5's reserved words, upper case, without their type suffixes.
constexpr std::string_view kKeywords[] = {
    "ABS", "ABSOLUTE", "ACCESS", "ALIAS", "AND", "ANY", "APPEND", "AS", "ASC", "ATN",
    "BASE", "BEEP", "BINARY", "BLOAD", "BSAVE", "BYVAL", "CALL", "CALLS", "CASE", "CDBL",
    "CDECL", "CHAIN", "CHDIR", "CHR", "CINT", "CIRCLE", "CLEAR", "CLNG", "CLOSE", "CLS",
    "COLOR", "COM", "COMMAND", "COMMON", "CONST", "COS", "CSNG", "CSRLIN", "CVD", "CVDMBF",
    "CVI", "CVL", "CVS", "CVSMBF", "DATA", "DATE", "DECLARE", "DEF", "DEFDBL", "DEFINT",
    "DEFLNG", "DEFSNG", "DEFSTR", "DIM", "DO", "DOUBLE", "DRAW", "ELSE", "ELSEIF", "END",
    "ENVIRON", "EOF", "EQV", "ERASE", "ERDEV", "ERL", "ERR", "ERROR", "EXIT", "EXP",
    "FIELD", "FILEATTR", "FILES", "FIX", "FOR", "FRE", "FREEFILE", "FUNCTION", "GET", "GOSUB",
    "GOTO", "HEX", "IF", "IMP", "INKEY", "INP", "INPUT", "INSTR", "INT", "INTEGER",
    "IOCTL", "IS", "KEY", "KILL", "LBOUND", "LCASE", "LEFT", "LEN", "LET", "LINE",
    "LIST", "LOC", "LOCAL", "LOCATE", "LOCK", "LOF", "LOG", "LONG", "LOOP", "LPOS",
    "LPRINT", "LSET", "LTRIM", "MID", "MKD", "MKDIR", "MKDMBF", "MKI", "MKL", "MKS",
    "MKSMBF", "MOD", "NAME", "NEXT", "NOT", "OCT", "OFF", "ON", "OPEN", "OPTION",
    "OR", "OUT", "OUTPUT", "PAINT", "PALETTE", "PCOPY", "PEEK", "PEN", "PLAY", "PMAP",
    "POINT", "POKE", "POS", "PRESET", "PRINT", "PSET", "PUT", "RANDOM", "RANDOMIZE", "READ",
    "REDIM", "REM", "RESET", "RESTORE", "RESUME", "RETURN", "RIGHT", "RMDIR", "RND", "RSET",
    "RTRIM", "RUN", "SADD", "SCREEN", "SEEK", "SEG", "SELECT", "SETMEM", "SGN", "SHARED",
    "SHELL", "SIGNAL", "SIN", "SINGLE", "SLEEP", "SOUND", "SPACE", "SPC", "SQR", "STATIC",
    "STEP", "STICK", "STOP", "STR", "STRIG", "STRING", "SUB", "SWAP", "SYSTEM", "TAB",
    "TAN", "THEN", "TIME", "TIMER", "TO", "TROFF", "TRON", "TYPE", "UBOUND", "UCASE",
    "UEVENT", "UNLOCK", "UNTIL", "USING", "VAL", "VARPTR", "VARSEG", "VIEW", "WAIT", "WEND",
    "WHILE", "WIDTH", "WINDOW", "WRITE", "XOR"};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsBasicKeyword(std::string_view word) {
  std::string upper = basic::UCase(basic::RTrim(word));
  return std::find(std::begin(kKeywords), std::end(kKeywords), upper) != std::end(kKeywords);
}

bool IsVariableIdentifier(std::string_view name) {
  std::string text = basic::RTrim(name);
  if (text.empty() || !IsLetter(text[0])) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c); })) return false;
  if (basic::UCase(text.substr(0, 2)) == "FN") return false;
  return !IsBasicKeyword(text);
}

bool VariableNameTaken(std::string_view name, std::span<const std::string> others) {
  std::string wanted = basic::UCase(basic::RTrim(name));
  return std::any_of(others.begin(), others.end(),
                     [&](const std::string& other) { return basic::UCase(basic::RTrim(other)) == wanted; });
}

}  // namespace jex
