// Names of the built-in functions, in the order of the Builtin enum.
#include "qbasic/front/builtins.h"

#include <array>

namespace qbasic::front {

namespace {
// The length comes from the last enumerator, so Unavailable has to stay last in Builtin. A surplus
// name fails to compile, but a missing one only leaves empty views at the end, and two swapped
// names go unnoticed.
constexpr std::array<std::string_view, static_cast<size_t>(Builtin::Unavailable) + 1> kNames = {
    "ASC",     "CHR$",  "HEX$",    "OCT$",   "INSTR",  "LCASE$", "UCASE$",   "LEFT$",
    "RIGHT$",  "MID$",  "LEN",     "LTRIM$", "RTRIM$", "SPACE$", "STRING$",  "STR$",
    "VAL",     "MKI$",  "MKL$",    "MKS$",   "MKD$",   "CVI",    "CVL",      "CVS",
    "CVD",     "MKSMBF$", "MKDMBF$", "CVSMBF", "CVDMBF",
    "ABS",   "SGN",     "INT",    "FIX",    "SQR",    "SIN",      "COS",
    "TAN",     "ATN",   "EXP",     "LOG",    "RND",    "TIMER",  "INKEY$",   "INPUT$",
    "CSRLIN",  "POS",   "SCREEN",  "LPOS",   "DATE$",  "TIME$",  "COMMAND$", "ENVIRON$",
    "PEEK",    "FRE",   "STICK",   "STRIG",  "EOF",     "LOF",    "LOC",    "SEEK",   "FREEFILE", "LBOUND",
    "UBOUND",  "ERR",   "ERL",     "(unavailable)",
};
}  // namespace

std::string_view BuiltinName(Builtin fn) {
  auto i = static_cast<size_t>(fn);
  // An id past the table gives "?" instead of an out-of-bounds read; the views refer to string
  // literals, so they never expire.
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace qbasic::front
