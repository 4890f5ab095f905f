// Tokens: what the lexer hands the parser.
#pragma once

#include <cstdint>
#include <string>

#include "qbasic/front/ast.h"
#include "qbasic/front/keywords.h"

namespace qbasic::front {

enum class Tok : uint8_t {
  Eof,
  Eol,         // end of a source line
  Ident,       // text as written, suffix in `suffix` (also part of text)
  Keyword,     // kw; text as written (a word after '.' may be a keyword)
  Number,      // number, num_type
  String,      // text without the quotes
  LineNumber,  // a number at the start of a line: number
  Label,       // an identifier and ':' at the start of a line: text (without ':')
  Data,        // the raw text after DATA up to ':' outside quotes or the line end
  Meta,        // a metacommand in a comment: text ("$DYNAMIC", "$INCLUDE: 'x.bi'")
  Colon, Comma, Semicolon, LParen, RParen, Hash, Dot,
  Plus, Minus, Star, Slash, Backslash, Caret,
  Eq, Ne, Lt, Gt, Le, Ge,
  Invalid,     // a byte that cannot start a token: text holds it
};

struct Token {
  Tok kind = Tok::Eof;
  Kw kw = Kw::None;
  char suffix = 0;                   // Ident: '%', '&', '!', '#', '$' or 0
  BaseType num_type = BaseType::Integer;  // Number
  uint16_t col = 0;                  // 1-based byte column
  uint32_t line = 0;                 // 1-based line
  double number = 0;
  std::string text;

  bool Is(Tok k) const { return kind == k; }
  bool Is(Kw k) const { return kind == Tok::Keyword && kw == k; }
};

}  // namespace qbasic::front
