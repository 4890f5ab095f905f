// The lexer: turns source bytes into tokens. Words, numbers and strings follow the
// QuickBASIC rules for spelling; the parser never looks at raw bytes.
#include "qbasic/front/lexer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qbasic::front {

namespace {

// Splits source bytes into tokens in one forward pass. Run looks at the first character and hands
// over to the reader for that kind of token, which moves the shared position past what it consumed
// and appends the result. A line closes with an Eol token and the list with Eof. Whether a token
// has already appeared on the line is also shared state, because it separates line numbers from
// numbers and labels from names. Errors go to the caller's diagnostics, and reading carries on
// with a substitute value.
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsSuffix(char c) { return c == '%' || c == '&' || c == '!' || c == '#' || c == '$'; }

// Good for one pass: Run moves the token list out, and the position is not reset.
class Lexer {
 public:
  Lexer(std::string_view src, Diagnostics& diags) : src_(src), diags_(diags) {}

  std::vector<Token> Run() {
    while (pos_ < src_.size()) {
      unsigned char c = static_cast<unsigned char>(src_[pos_]);
      if (c == 0x1A) break;  // Ctrl-Z: end of text
      if (c == '\n') {
        // The Eol token must be made before the position moves, so that it carries the line and
        // column of the newline itself. EndLine advances the line number, and line_start_ follows
        // once the newline is passed.
        EndLine();
        ++pos_;
        line_start_ = pos_;
        continue;
      }
      // A carriage return counts as a blank, so CR LF yields a single Eol.
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
        continue;
      }
      // Continues has already moved the position when it returns true. No Eol is produced, so a
      // number opening the joined line is not taken for a line number if tokens came before it.
      if (c == '_' && Continues(pos_ + 1)) continue;
      Token t = Start();
      if (c == '\'') {
        Comment(pos_ + 1);
      } else if (c == '"') {
        StringLit(t);
      } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
        NumberLit(t);
      } else if (c == '&' && RadixStart(pos_)) {
        RadixLit(t);
      } else if (IsLetter(c)) {
        Word(t);
      } else {
        Punct(t, c);
      }
    }
    // Closes a last line that has no newline. The check on the last token matters for an empty
    // source, and for a line holding just a metacommand, which leaves at_line_start_ set.
    if (!at_line_start_ || out_.empty() || out_.back().kind != Tok::Eol) EndLine();
    Token eof = Start();
    eof.kind = Tok::Eof;
    out_.push_back(eof);
    return std::move(out_);
  }

 private:
  unsigned char Peek(size_t ahead) const {
    size_t p = pos_ + ahead;
    return p < src_.size() ? static_cast<unsigned char>(src_[p]) : 0;
  }
  // A carriage return ends the line only before a newline or at the end of the source; elsewhere
  // it is ordinary text in a comment, string or DATA item.
  bool AtLineEnd(size_t p) const {
    if (p >= src_.size() || src_[p] == '\n' || src_[p] == 0x1A) return true;
    return src_[p] == '\r' && (p + 1 >= src_.size() || src_[p + 1] == '\n');
  }

  // A '_' with only blanks after it on its line joins the next line to this one, as the
  // editor joins them when it loads the file: the lexer moves on to the next line's text.
  bool Continues(size_t p) {
    while (p < src_.size() && (src_[p] == ' ' || src_[p] == '\t')) ++p;
    // Text after the '_', the end of the source or a Ctrl-Z means no continuation. The position is
    // then untouched, and Run passes the '_' on to Punct.
    if (!AtLineEnd(p) || p >= src_.size() || src_[p] == 0x1A) return false;
    if (src_[p] == '\r') ++p;
    pos_ = p + 1;
    line_start_ = pos_;
    ++line_;
    return true;
  }

  // Columns count from 1 and stop at 65535, the most the 16-bit field can hold.
  Token Start() const {
    Token t;
    t.line = line_;
    size_t col = pos_ - line_start_ + 1;
    t.col = static_cast<uint16_t>(col > 65535 ? 65535 : col);
    return t;
  }
  void Push(Token t) {
    out_.push_back(std::move(t));
    at_line_start_ = false;
  }
  // Appends directly instead of through Push, which would clear the line-start flag that has to be
  // set here.
  void EndLine() {
    Token t = Start();
    t.kind = Tok::Eol;
    out_.push_back(t);
    ++line_;
    at_line_start_ = true;
  }
  void Error(const Token& t, std::string message) {
    diags_.push_back({t.line, t.col, std::move(message)});
  }

  // A comment running from `p` to the line end; a '$' word at its start is a
  // metacommand.
  void Comment(size_t p) {
    while (p < src_.size() && (src_[p] == ' ' || src_[p] == '\t')) ++p;
    if (p < src_.size() && src_[p] == '$') {
      size_t save = pos_;
      // Start reads the position from pos_, so it is moved briefly to give the token the column of
      // the '$'.
      pos_ = p;
      Token t = Start();
      pos_ = save;
      size_t e = p;
      while (!AtLineEnd(e)) ++e;
      size_t end = e;
      while (end > p && (src_[end - 1] == ' ' || src_[end - 1] == '\t')) --end;
      t.kind = Tok::Meta;
      t.text = std::string(src_.substr(p, end - p));
      out_.push_back(std::move(t));
    }
    while (!AtLineEnd(p)) ++p;
    // Stops on the line end without consuming it, so that Run still emits the Eol.
    pos_ = p;
  }

  // The text excludes the quotes. A missing closing quote is accepted, and the string then ends
  // with the line. A doubled quote is no escape: "ab""cd" gives two String tokens.
  void StringLit(Token& t) {
    size_t p = pos_ + 1;
    size_t e = p;
    while (!AtLineEnd(e) && src_[e] != '"') ++e;
    t.kind = Tok::String;
    t.text = std::string(src_.substr(p, e - p));
    pos_ = (e < src_.size() && src_[e] == '"') ? e + 1 : e;
    Push(std::move(t));
  }

  // Collects the digits in mant in a form from_chars accepts, then picks the type from suffix,
  // size and precision. A sign is never part of the literal, so only upper limits are checked, and
  // the 32768 in -32768 is a Long.
  void NumberLit(Token& t) {
    size_t p = pos_;
    std::string mant;
    bool point = false, exp = false, dexp = false;
    int sig = 0;
    bool leading = true;
    while (p < src_.size() && (IsDigit(src_[p]) || (src_[p] == '.' && !point))) {
      char c = src_[p];
      if (c == '.') {
        // Leading zeros do not count towards sig, on either side of the point: 0.00123 has 3
        // significant digits.
        point = true;
      } else if (c != '0' || !leading) {
        leading = false;
        ++sig;
      }
      mant += c;
      ++p;
    }
    if (p < src_.size() && (src_[p] == 'E' || src_[p] == 'e' || src_[p] == 'D' || src_[p] == 'd')) {
      size_t q = p + 1;
      if (q < src_.size() && (src_[q] == '+' || src_[q] == '-')) ++q;
      // The exponent is taken only if a digit follows the letter and optional sign. Otherwise the
      // letter is left for the next token, so "1E" reads as 1 and then the word E.
      if (q < src_.size() && IsDigit(src_[q])) {
        exp = true;
        dexp = src_[p] == 'D' || src_[p] == 'd';
        // A 'D' exponent is rewritten as 'e' for from_chars; dexp remembers that it asked for
        // Double.
        mant += 'e';
        mant.append(src_.substr(p + 1, q - p - 1));
        p = q;
        while (p < src_.size() && IsDigit(src_[p])) mant += src_[p++];
      }
    }
    char suffix = 0;
    if (p < src_.size() && (src_[p] == '%' || src_[p] == '&' || src_[p] == '!' || src_[p] == '#')) {
      suffix = src_[p++];
    }
    pos_ = p;
    double v = 0;
    auto res = std::from_chars(mant.data(), mant.data() + mant.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) {
      Error(t, "Overflow");
      // Zero passes the range checks below, so the same literal is not reported twice.
      v = 0;
    }
    t.number = v;
    t.text = mant;
    bool whole = !point && !exp;
    // A plain whole number that opens the line is its line number; a suffix, point or exponent
    // makes it an ordinary number.
    if (whole && suffix == 0 && at_line_start_) {
      t.kind = Tok::LineNumber;
      if (v > 65529) {
        Error(t, "Syntax error");
        t.number = 0;
      }
      Push(std::move(t));
      return;
    }
    t.kind = Tok::Number;
    switch (suffix) {
      case '%':
        t.num_type = BaseType::Integer;
        // A point or exponent contradicts an integer suffix and is a syntax error; a whole value
        // that is too large is an overflow.
        if (!whole || v > 32767) Error(t, whole ? "Overflow" : "Syntax error");
        break;
      case '&':
        t.num_type = BaseType::Long;
        if (!whole || v > 2147483647.0) Error(t, whole ? "Overflow" : "Syntax error");
        break;
      case '!': t.num_type = BaseType::Single; break;
      case '#': t.num_type = BaseType::Double; break;
      default:
        // Without a suffix the smallest fitting type wins: 32767 is Integer, 32768 Long, 1.5
        // Single. A 'D' exponent or more than 7 digits gives Double, as in 1.5D0, 1.2345678 or
        // 3000000000.
        if (whole && v <= 32767) {
          t.num_type = BaseType::Integer;
        } else if (whole && v <= 2147483647.0) {
          t.num_type = BaseType::Long;
        } else if (dexp || sig > 7) {
          t.num_type = BaseType::Double;
        } else {
          t.num_type = BaseType::Single;
        }
    }
    if (t.num_type == BaseType::Single) {
      // Tested before the cast, since converting a double beyond float's range is undefined. The
      // cast then rounds the number to what a Single can hold.
      if (v > std::numeric_limits<float>::max()) {
        Error(t, "Overflow");
        v = 0;
      }
      t.number = static_cast<double>(static_cast<float>(v));
    }
    Push(std::move(t));
  }

  // Tells a radix prefix from '&' as a Long suffix: H, O or an octal digit must come next. Word
  // relies on it too, so that AND&HFF splits into two tokens.
  bool RadixStart(size_t p) const {
    unsigned char n = p + 1 < src_.size() ? static_cast<unsigned char>(src_[p + 1]) : 0;
    return n == 'H' || n == 'h' || n == 'O' || n == 'o' || (n >= '0' && n <= '7');
  }

  void RadixLit(Token& t) {
    size_t p = pos_ + 1;
    int base = 8;
    if (src_[p] == 'H' || src_[p] == 'h') {
      base = 16;
      ++p;
    } else if (src_[p] == 'O' || src_[p] == 'o') {
      ++p;
    }
    uint64_t v = 0;
    bool overflow = false;
    size_t start = p;
    while (p < src_.size()) {
      unsigned char c = static_cast<unsigned char>(src_[p]);
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (d < 0 || d >= base) break;
      v = v * base + d;
      // Kept as a flag because v goes on growing and could wrap round to a small value on a very
      // long literal.
      if (v > 0xFFFFFFFFull) overflow = true;
      ++p;
    }
    char suffix = 0;
    if (p < src_.size() && (src_[p] == '%' || src_[p] == '&')) suffix = src_[p++];
    t.text = std::string(src_.substr(pos_, p - pos_));
    pos_ = p;
    t.kind = Tok::Number;
    if (p == start) Error(t, "Syntax error");
    if (overflow || (suffix == '%' && v > 0xFFFF)) {
      Error(t, "Overflow");
      v = 0;
    }
    // Values are bit patterns, so the top bit becomes the sign: &HFFFF is the Integer -1, while
    // &HFFFF& is the Long 65535 and &H10000 the Long 65536.
    if (suffix != '&' && v <= 0xFFFF) {
      t.num_type = BaseType::Integer;
      t.number = static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    } else {
      t.num_type = BaseType::Long;
      t.number = static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    }
    Push(std::move(t));
  }

  void Word(Token& t) {
    size_t p = pos_;
    bool dotted = false;
    while (p < src_.size() && (IsLetter(src_[p]) || IsDigit(src_[p]) || src_[p] == '.')) {
      if (src_[p] == '.') dotted = true;
      ++p;
    }
    std::string_view word = src_.substr(pos_, p - pos_);
    // A word after a Dot token is a member name even if it spells a keyword, as in a(1).len. In
    // "a.b" the dot is part of the word, which is then never looked up.
    bool after_dot = !out_.empty() && out_.back().kind == Tok::Dot;
    char next = p < src_.size() ? src_[p] : 0;
    Kw kw = Kw::None;
    char suffix = 0;
    // The spelling with '$' is tried first, so LEFT$ is found as one keyword and p steps over the
    // sign.
    if (!dotted && !after_dot && next == '$') {
      std::string with(word);
      with += '$';
      kw = LookupKeyword(with);
      if (kw != Kw::None) ++p;
    }
    if (kw == Kw::None && !dotted && !after_dot) kw = LookupKeyword(word);
    if (kw != Kw::None && next != 0 && IsSuffix(next) && word.size() + 1 != p - pos_) {
      // A keyword stem with a type suffix is a variable (data$, name%), but a keyword
      // before '#' keeps the '#' as a file-number sign (PRINT#1) and one before a
      // radix number stays a keyword (AND&HFF).
      bool radix = next == '&' && RadixStart(p);
      if (next != '#' && !radix) kw = Kw::None;
    }
    // An '&' that begins a radix number is left alone, so it becomes the next token.
    if (kw == Kw::None && p < src_.size() && IsSuffix(src_[p])) {
      bool radix = src_[p] == '&' && RadixStart(p);
      if (!radix) suffix = src_[p++];
    }
    t.text = std::string(src_.substr(pos_, p - pos_));
    pos_ = p;
    if (kw == Kw::Rem) {
      // REM adds no token of its own, just like an apostrophe comment.
      Comment(pos_);
      return;
    }
    if (kw != Kw::None) {
      t.kind = Tok::Keyword;
      t.kw = kw;
      Push(std::move(t));
      if (kw == Kw::Data) DataText();
      return;
    }
    // A name directly followed by ':' is a label only at the start of a line or after its line
    // number. Keywords have returned above, so "CLS:" remains a statement and a separator.
    bool line_start = at_line_start_ || (!out_.empty() && out_.back().kind == Tok::LineNumber);
    if (line_start && suffix == 0 && pos_ < src_.size() && src_[pos_] == ':') {
      ++pos_;
      t.kind = Tok::Label;
      Push(std::move(t));
      return;
    }
    t.kind = Tok::Ident;
    t.suffix = suffix;
    Push(std::move(t));
  }

  // The raw items after DATA, up to a ':' outside quotes or the line end.
  void DataText() {
    while (pos_ < src_.size() && (src_[pos_] == ' ' || src_[pos_] == '\t')) ++pos_;
    // A Data token always follows the DATA keyword, even with empty text. For DATA 1,"a:b",c :
    // PRINT the text runs through the blank after c, because the first colon is inside quotes.
    Token t = Start();
    size_t p = pos_;
    bool quoted = false;
    while (!AtLineEnd(p)) {
      if (src_[p] == '"') quoted = !quoted;
      else if (src_[p] == ':' && !quoted) break;
      ++p;
    }
    t.kind = Tok::Data;
    t.text = std::string(src_.substr(pos_, p - pos_));
    pos_ = p;
    Push(std::move(t));
  }

  // Pairs of comparison signs are accepted in either order, so "=<" equals "<=" and "><" equals
  // "<>", but must be adjacent: "< =" gives two tokens. An unknown byte becomes an Invalid token
  // without a diagnostic here.
  void Punct(Token& t, unsigned char c) {
    unsigned char n = Peek(1);
    size_t len = 1;
    switch (c) {
      case ':': t.kind = Tok::Colon; break;
      case ',': t.kind = Tok::Comma; break;
      case ';': t.kind = Tok::Semicolon; break;
      case '(': t.kind = Tok::LParen; break;
      case ')': t.kind = Tok::RParen; break;
      case '#': t.kind = Tok::Hash; break;
      case '.': t.kind = Tok::Dot; break;
      case '+': t.kind = Tok::Plus; break;
      case '-': t.kind = Tok::Minus; break;
      case '*': t.kind = Tok::Star; break;
      case '/': t.kind = Tok::Slash; break;
      case '\\': t.kind = Tok::Backslash; break;
      case '^': t.kind = Tok::Caret; break;
      case '?':
        t.kind = Tok::Keyword;
        t.kw = Kw::Print;
        break;
      case '=':
        t.kind = Tok::Eq;
        if (n == '<') t.kind = Tok::Le, len = 2;
        else if (n == '>') t.kind = Tok::Ge, len = 2;
        break;
      case '<':
        t.kind = Tok::Lt;
        if (n == '>') t.kind = Tok::Ne, len = 2;
        else if (n == '=') t.kind = Tok::Le, len = 2;
        break;
      case '>':
        t.kind = Tok::Gt;
        if (n == '<') t.kind = Tok::Ne, len = 2;
        else if (n == '=') t.kind = Tok::Ge, len = 2;
        break;
      default: t.kind = Tok::Invalid; break;
    }
    t.text = std::string(src_.substr(pos_, len));
    pos_ += len;
    Push(std::move(t));
  }

  // A view, so the source must outlive the lexer; token texts are copied out of it.
  std::string_view src_;
  Diagnostics& diags_;
  std::vector<Token> out_;
  size_t pos_ = 0;
  size_t line_start_ = 0;
  uint32_t line_ = 1;
  // Cleared by Push. Tokens appended directly, such as metacommands, leave it as it was.
  bool at_line_start_ = true;
};

}  // namespace

std::vector<Token> Lex(std::string_view source, Diagnostics& diagnostics) {
  return Lexer(source, diagnostics).Run();
}

}  // namespace qbasic::front
