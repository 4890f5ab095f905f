// The lexer: CP437 source bytes to tokens, one Eol per source line.
#pragma once

#include <string_view>
#include <vector>

#include "qbasic/front/diagnostic.h"
#include "qbasic/front/token.h"

namespace qbasic::front {

// Lines end in LF or CR LF; a Ctrl-Z ends the text. Keywords are found in any case;
// identifiers keep their spelling (the resolver compares them without regard to case).
// Comments (' and REM) are dropped, except metacommands, which become Meta tokens.
// Errors (an overflowing number) are added to `diagnostics`; lexing goes on.
std::vector<Token> Lex(std::string_view source, Diagnostics& diagnostics);

}  // namespace qbasic::front
