// The lexer: words, suffixes, numbers and their types, strings, comments and
// metacommands, labels and line numbers, line ends.
#include <gtest/gtest.h>

#include <string>

#include "qbasic/front/lexer.h"

namespace qbasic::front {
namespace {

// Flattens a token list into one space-separated string, so a row can check kinds, texts and
// number types with a single comparison. Operators and punctuation take the default branch and
// appear as their bare text.
std::string Render(const std::vector<Token>& toks) {
  std::string out;
  for (const Token& t : toks) {
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case Tok::Eof: out += "EOF"; break;
      case Tok::Eol: out += "EOL"; break;
      case Tok::Ident: out += "id:" + t.text; break;
      case Tok::Keyword: out += "kw:" + std::string(KeywordSpelling(t.kw)); break;
      case Tok::Number: {
        // The literal's type is part of the rendered text, so 32767 gives n:32767% and 32768 gives
        // n:32768&. A type other than the three tested falls through to #.
        const char* ty = t.num_type == BaseType::Integer ? "%"
                         : t.num_type == BaseType::Long  ? "&"
                         : t.num_type == BaseType::Single ? "!"
                                                          : "#";
        char buf[40];
        // Ten significant digits expose single rounding: 123.4567 prints as 123.4567032, while the
        // double 123.45678 prints as written.
        std::snprintf(buf, sizeof buf, "%.10g", t.number);
        out += std::string("n:") + buf + ty;
        break;
      }
      case Tok::String: out += "s:[" + t.text + "]"; break;
      case Tok::LineNumber: out += "line:" + t.text; break;
      case Tok::Label: out += "label:" + t.text; break;
      case Tok::Data: out += "data:[" + t.text + "]"; break;
      case Tok::Meta: out += "meta:[" + t.text + "]"; break;
      case Tok::Invalid: out += "invalid"; break;
      default: out += t.text; break;
    }
  }
  return out;
}

// Diagnostics are appended after the tokens as " !message", so a row whose expected text has no
// such tail also asserts that lexing reported nothing.
std::string LexText(std::string_view src) {
  Diagnostics d;
  std::string r = Render(Lex(src, d));
  for (const Diagnostic& x : d) r += " !" + x.message;
  return r;
}

struct Case {
  const char* source;
  const char* tokens;
};

// A dot inside a word belongs to the name (phone.name), but after a closing parenthesis it is a
// token of its own. In AND&HFF the & opens a hex literal instead of becoming a suffix of the word.
TEST(Lexer, WordsKeywordsAndSuffixes) {
  const Case cases[] = {
      {"print x", "kw:PRINT id:x EOL EOF"},
      {"PrInT X", "kw:PRINT id:X EOL EOF"},
      {"f7.2$ = \"#\"", "id:f7.2$ = s:[#] EOL EOF"},
      {"x = phone.name", "id:x = id:phone.name EOL EOF"},
      {"x = index(i).name", "id:x = id:index ( id:i ) . id:name EOL EOF"},
      {"data$ = name$", "id:data$ = id:name$ EOL EOF"},
      {"a = LEFT$(b$, 2)", "id:a = kw:LEFT$ ( id:b$ , n:2% ) EOL EOF"},
      {"x = left$(y$,1)", "id:x = kw:LEFT$ ( id:y$ , n:1% ) EOL EOF"},
      {"PRINT#1, a", "kw:PRINT # n:1% , id:a EOL EOF"},
      {"x% = y& + z! + w# + s$", "id:x% = id:y& + id:z! + id:w# + id:s$ EOL EOF"},
      {"? \"hi\"", "kw:PRINT s:[hi] EOL EOF"},
      {"x = a AND&HFF", "id:x = id:a kw:AND n:255% EOL EOF"},
      {"IF a<>b OR c<=d OR e>=f THEN", "kw:IF id:a <> id:b kw:OR id:c <= id:d kw:OR id:e >= id:f kw:THEN EOL EOF"},
      {"x = DATE$ + TIME$", "id:x = kw:DATE$ + kw:TIME$ EOL EOF"},
      {"date phone.bday, \"MM-DD-YY\"", "id:date id:phone.bday , s:[MM-DD-YY] EOL EOF"},
  };
  for (const Case& c : cases) EXPECT_EQ(LexText(c.source), c.tokens) << c.source;
}

// Whole numbers take the smallest type that holds them; a fraction with seven digits stays single
// and one with eight becomes double. Hex is read as a bit pattern, so &HFFFF is -1 as an integer
// but 65535 with the & suffix. An overflowing 40000% still yields its token beside the diagnostic.
TEST(Lexer, NumbersAndTheirTypes) {
  const Case cases[] = {
      {"x = 5", "id:x = n:5% EOL EOF"},
      {"x = 32767", "id:x = n:32767% EOL EOF"},
      {"x = 32768", "id:x = n:32768& EOL EOF"},
      {"x = 10000000", "id:x = n:10000000& EOL EOF"},
      {"x = 3000000000", "id:x = n:3000000000# EOL EOF"},
      {"x = 1.5", "id:x = n:1.5! EOL EOF"},
      {"x = .25", "id:x = n:0.25! EOL EOF"},
      {"x = 123.4567", "id:x = n:123.4567032! EOL EOF"},
      {"x = 123.45678", "id:x = n:123.45678# EOL EOF"},
      {"x = 1.23456789", "id:x = n:1.23456789# EOL EOF"},
      {"x = 1E+07", "id:x = n:10000000! EOL EOF"},
      {"x = 1.5D-3", "id:x = n:0.0015# EOL EOF"},
      {"x = 2#", "id:x = n:2# EOL EOF"},
      {"x = 2!", "id:x = n:2! EOL EOF"},
      {"x = 2&", "id:x = n:2& EOL EOF"},
      {"x = 7%", "id:x = n:7% EOL EOF"},
      {"x = &HFF", "id:x = n:255% EOL EOF"},
      {"x = &HFFFF", "id:x = n:-1% EOL EOF"},
      {"x = &H10000", "id:x = n:65536& EOL EOF"},
      {"x = &HFFFF&", "id:x = n:65535& EOL EOF"},
      {"x = &O17", "id:x = n:15% EOL EOF"},
      {"x = &17", "id:x = n:15% EOL EOF"},
      {"x = 40000%", "id:x = n:40000% EOL EOF !Overflow"},
      {"x = 1e", "id:x = n:1% id:e EOL EOF"},
  };
  for (const Case& c : cases) EXPECT_EQ(LexText(c.source), c.tokens) << c.source;
}

// An unclosed string ends at the line end without a diagnostic. A comment leaves no token unless
// its text starts with $, and DATA keeps its raw text up to a colon outside quotes, including the
// blank before that colon.
TEST(Lexer, StringsCommentsAndMetacommands) {
  const Case cases[] = {
      {"PRINT \"a'b\" ' note", "kw:PRINT s:[a'b] EOL EOF"},
      {"PRINT \"open", "kw:PRINT s:[open] EOL EOF"},
      {"PRINT \"open\r\nX", "kw:PRINT s:[open] EOL id:X EOL EOF"},
      {"REM anything: PRINT", "EOL EOF"},
      {"x = 1: REM more", "id:x = n:1% : EOL EOF"},
      {"'$DYNAMIC", "meta:[$DYNAMIC] EOL EOF"},
      {"REM $STATIC", "meta:[$STATIC] EOL EOF"},
      {"' $INCLUDE: 'qb.bi'  ", "meta:[$INCLUDE: 'qb.bi'] EOL EOF"},
      {"DATA 1, \"a,b\", x : PRINT", "kw:DATA data:[1, \"a,b\", x ] : kw:PRINT EOL EOF"},
      {"x.rem = 1", "id:x.rem = n:1% EOL EOF"},
  };
  for (const Case& c : cases) EXPECT_EQ(LexText(c.source), c.tokens) << c.source;
}

// A word with a colon is a label at the start of a line or after a line number, unless it is a
// keyword such as CLS. Byte 1A ends the input, and its literal is split in two so that the c is
// not taken as another hex digit of the escape.
TEST(Lexer, LinesLabelsAndLineNumbers) {
  const Case cases[] = {
      {"10 PRINT\n20 GOTO 10", "line:10 kw:PRINT EOL line:20 kw:GOTO n:10% EOL EOF"},
      {"start:\nGOTO start", "label:start EOL kw:GOTO id:start EOL EOF"},
      {"fld20:          'Name", "label:fld20 EOL EOF"},
      {"  nex: PRINT", "label:nex kw:PRINT EOL EOF"},
      {"CLS: PRINT", "kw:CLS : kw:PRINT EOL EOF"},
      {"100 again: PRINT", "line:100 label:again kw:PRINT EOL EOF"},
      {"PRINT: x: y", "kw:PRINT : id:x : id:y EOL EOF"},
      {"a\r\nb\r\n", "id:a EOL id:b EOL EOF"},
      {"a\nb\x1a" "c", "id:a EOL id:b EOL EOF"},
      {"", "EOL EOF"},
      {"x = 1 @", "id:x = n:1% invalid EOL EOF"},
  };
  for (const Case& c : cases) EXPECT_EQ(LexText(c.source), c.tokens) << c.source;
}

TEST(Lexer, Cp437BytesStayInStrings) {
  Diagnostics d;
  std::string src = "PRINT \"\xB3   \xB3\"";
  auto toks = Lex(src, d);
  // The assertion must be fatal because the next line indexes the vector.
  ASSERT_GE(toks.size(), 2u);
  EXPECT_EQ(toks[1].text, "\xB3   \xB3");
  EXPECT_TRUE(d.empty());
}

// Lines and columns count from 1. The tokens are x, =, 1, EOL, PRINT, y, so index 4 is PRINT after
// two blanks (column 3) and index 5 is y (column 9).
TEST(Lexer, PositionsAreLineAndByteColumn) {
  Diagnostics d;
  auto toks = Lex("x = 1\n  PRINT y", d);
  ASSERT_GE(toks.size(), 6u);
  EXPECT_EQ(toks[0].line, 1u);
  EXPECT_EQ(toks[0].col, 1u);
  EXPECT_EQ(toks[2].col, 5u);
  EXPECT_EQ(toks[4].line, 2u);
  EXPECT_EQ(toks[4].col, 3u);
  EXPECT_EQ(toks[5].col, 9u);
}

// The $ is part of the keyword: Mid$ is found, while plain mid is an ordinary name and gives
// Kw::None.
TEST(Lexer, KeywordLookupIgnoresCase) {
  EXPECT_EQ(LookupKeyword("select"), Kw::Select);
  EXPECT_EQ(LookupKeyword("Mid$"), Kw::MidS);
  EXPECT_EQ(LookupKeyword("mid"), Kw::None);
  EXPECT_EQ(LookupKeyword("phone"), Kw::None);
  EXPECT_EQ(KeywordSpelling(Kw::Lprint), "LPRINT");
}

}  // namespace
}  // namespace qbasic::front
