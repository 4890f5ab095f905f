// The reserved words of the language: one enum value per word, with its spelling.
// Built-in functions whose names end in '$' are spelled with it ("LEFT$").
#pragma once

#include <cstdint>
#include <string_view>

namespace qbasic::front {

// X(Enum, "SPELLING"), in alphabetical order of the spelling (lookup is a binary
// search).
#define QB_KEYWORDS(X)                                                                   \
  X(Abs, "ABS") X(Absolute, "ABSOLUTE") X(Access, "ACCESS") X(Alias, "ALIAS")           \
  X(And, "AND") X(Any, "ANY") X(Append, "APPEND") X(As, "AS") X(Asc, "ASC")             \
  X(Atn, "ATN")                                                                         \
  X(Base, "BASE") X(Beep, "BEEP") X(Binary, "BINARY") X(Bload, "BLOAD")                 \
  X(Bsave, "BSAVE") X(Byval, "BYVAL") X(Call, "CALL") X(Calls, "CALLS") X(Case, "CASE") \
  X(Cdbl, "CDBL") X(Cdecl, "CDECL") X(Chain, "CHAIN") X(Chdir, "CHDIR")                 \
  X(ChrS, "CHR$") X(Cint, "CINT") X(Circle, "CIRCLE") X(Clear, "CLEAR")                 \
  X(Clng, "CLNG") X(Close, "CLOSE") X(Cls, "CLS") X(Color, "COLOR") X(Com, "COM")       \
  X(CommandS, "COMMAND$") X(Common, "COMMON") X(Const, "CONST") X(Cos, "COS")           \
  X(Csng, "CSNG") X(Csrlin, "CSRLIN") X(Cvd, "CVD") X(Cvdmbf, "CVDMBF") X(Cvi, "CVI")   \
  X(Cvl, "CVL") X(Cvs, "CVS") X(Cvsmbf, "CVSMBF") X(Data, "DATA") X(DateS, "DATE$")     \
  X(Declare, "DECLARE") X(Def, "DEF") X(Defdbl, "DEFDBL") X(Defint, "DEFINT")           \
  X(Deflng, "DEFLNG") X(Defsng, "DEFSNG") X(Defstr, "DEFSTR") X(Dim, "DIM")             \
  X(Do, "DO") X(Double, "DOUBLE") X(Draw, "DRAW") X(Else, "ELSE") X(Elseif, "ELSEIF")   \
  X(End, "END") X(Environ, "ENVIRON") X(EnvironS, "ENVIRON$") X(Eof, "EOF")             \
  X(Eqv, "EQV") X(Erase, "ERASE") X(Erdev, "ERDEV") X(ErdevS, "ERDEV$") X(Erl, "ERL")   \
  X(Err, "ERR") X(Error, "ERROR") X(Exit, "EXIT") X(Exp, "EXP") X(Field, "FIELD")       \
  X(Fileattr, "FILEATTR") X(Files, "FILES") X(Fix, "FIX") X(For, "FOR") X(Fre, "FRE")   \
  X(Freefile, "FREEFILE") X(Function, "FUNCTION") X(Get, "GET") X(Gosub, "GOSUB")       \
  X(Goto, "GOTO") X(HexS, "HEX$") X(If, "IF") X(Imp, "IMP") X(InkeyS, "INKEY$")         \
  X(Inp, "INP") X(Input, "INPUT") X(InputS, "INPUT$") X(Instr, "INSTR") X(Int, "INT")   \
  X(Integer, "INTEGER") X(Interrupt, "INTERRUPT") X(Ioctl, "IOCTL") X(IoctlS, "IOCTL$") \
  X(Is, "IS") X(Key, "KEY") X(Kill, "KILL") X(Lbound, "LBOUND") X(LcaseS, "LCASE$")     \
  X(LeftS, "LEFT$") X(Len, "LEN") X(Let, "LET") X(Line, "LINE") X(List, "LIST")         \
  X(Loc, "LOC") X(Locate, "LOCATE") X(Lock, "LOCK") X(Lof, "LOF") X(Log, "LOG")         \
  X(Long, "LONG") X(Loop, "LOOP") X(Lpos, "LPOS") X(Lprint, "LPRINT") X(Lset, "LSET")   \
  X(LtrimS, "LTRIM$") X(MidS, "MID$") X(MkdS, "MKD$") X(Mkdir, "MKDIR")                 \
  X(MkdmbfS, "MKDMBF$") X(MkiS, "MKI$") X(MklS, "MKL$") X(MksS, "MKS$")                 \
  X(MksmbfS, "MKSMBF$") X(Mod, "MOD") X(Name, "NAME") X(Next, "NEXT") X(Not, "NOT")     \
  X(OctS, "OCT$") X(Off, "OFF") X(On, "ON") X(Open, "OPEN") X(Option, "OPTION")         \
  X(Or, "OR") X(Out, "OUT") X(Output, "OUTPUT") X(Paint, "PAINT") X(Palette, "PALETTE") \
  X(Pcopy, "PCOPY") X(Peek, "PEEK") X(Pen, "PEN") X(Play, "PLAY") X(Pmap, "PMAP")       \
  X(Point, "POINT") X(Poke, "POKE") X(Pos, "POS") X(Preset, "PRESET") X(Print, "PRINT") \
  X(Pset, "PSET") X(Put, "PUT") X(Random, "RANDOM") X(Randomize, "RANDOMIZE")           \
  X(Read, "READ") X(Redim, "REDIM") X(Rem, "REM") X(Reset, "RESET")                     \
  X(Restore, "RESTORE") X(Resume, "RESUME") X(Return, "RETURN") X(RightS, "RIGHT$")     \
  X(Rmdir, "RMDIR") X(Rnd, "RND") X(Rset, "RSET") X(RtrimS, "RTRIM$") X(Run, "RUN")     \
  X(Sadd, "SADD") X(Screen, "SCREEN") X(Seek, "SEEK") X(Seg, "SEG") X(Select, "SELECT") \
  X(Setmem, "SETMEM") X(Sgn, "SGN") X(Shared, "SHARED") X(Shell, "SHELL")               \
  X(Signal, "SIGNAL") X(Sin, "SIN") X(Single, "SINGLE") X(Sleep, "SLEEP")               \
  X(Sound, "SOUND") X(SpaceS, "SPACE$") X(Spc, "SPC") X(Sqr, "SQR") X(Static, "STATIC") \
  X(Step, "STEP") X(Stick, "STICK") X(Stop, "STOP") X(StrS, "STR$") X(Strig, "STRIG")   \
  X(String, "STRING") X(StringS, "STRING$") X(Sub, "SUB") X(Swap, "SWAP")               \
  X(System, "SYSTEM") X(Tab, "TAB") X(Tan, "TAN") X(Then, "THEN") X(TimeS, "TIME$")     \
  X(Timer, "TIMER") X(To, "TO") X(Troff, "TROFF") X(Tron, "TRON") X(Type, "TYPE")       \
  X(Ubound, "UBOUND") X(UcaseS, "UCASE$") X(Uevent, "UEVENT") X(Unlock, "UNLOCK")       \
  X(Until, "UNTIL") X(Using, "USING") X(Val, "VAL") X(Varptr, "VARPTR")                 \
  X(VarptrS, "VARPTR$") X(Varseg, "VARSEG") X(View, "VIEW") X(Wait, "WAIT")             \
  X(Wend, "WEND") X(While, "WHILE") X(Width, "WIDTH") X(Window, "WINDOW")               \
  X(Write, "WRITE") X(Xor, "XOR")

// One value per entry of QB_KEYWORDS, in list order after None, which is 0 and stands for "not a
// keyword". To add a word, put it in the list at its alphabetical place; the enum and the lookup
// table in keywords.cpp both follow from that one line. Inserting a word shifts the numbers of
// those after it, so the numeric values are not stable. The one-byte type leaves room for 255
// words beside None.
enum class Kw : uint8_t {
  None,
// Takes the enum name and drops the spelling; keywords.cpp expands the same list with a macro that
// uses both. The two arguments are separate because '$' is not a standard identifier character, so
// "CHR$" needs a name such as ChrS.
#define QB_KW_ENUM(e, s) e,
  // The order comes from the spelling and not from the enum name. Comparison is by character code,
  // where '$' precedes the letters: "MKD$" stands before "MKDIR", and "STRING" before "STRING$"
  // because a prefix sorts first. A misplaced entry stops keywords.cpp from compiling. Spellings
  // must be in upper case, since LookupKeyword raises the word to upper case before it compares,
  // and no longer than the 16 characters it accepts.
  QB_KEYWORDS(QB_KW_ENUM)
#undef QB_KW_ENUM
};

// The keyword spelled `word` (any case), or Kw::None.
Kw LookupKeyword(std::string_view word);
// The upper-case spelling of a keyword ("" for Kw::None).
std::string_view KeywordSpelling(Kw kw);

}  // namespace qbasic::front
