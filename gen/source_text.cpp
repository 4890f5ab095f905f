// Small text rules of generated lines: the comment padding, a field's QuickBASIC type and
// text inside a string literal or a comment.
#include "basic/numbers.h"
#include "basic/text.h"
#include "gen/source_text.h"

namespace jex::gen {

namespace {
constexpr size_t kCommentColumn = 46;
}  // namespace

namespace {

// Characters that would end a source line (CR, LF) or the source file (Ctrl-Z) where
// they stand.
bool EndsTheSource(char ch) { return ch == '\r' || ch == '\n' || ch == '\x1a'; }

}  // namespace

std::string CommentText(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (EndsTheSource(ch)) ch = ' ';
  return out;
}

std::string PadWithComment(std::string& line, std::string_view comment) {
  std::string out = basic::RTrim(line);
  if (out.size() < kCommentColumn - 1) out.resize(kCommentColumn - 1, ' ');
  out += '\'';
  out += CommentText(comment);
  line = out;
  return out;
}

std::string FieldTypeName(const FieldDefinitionRecord& field) {
  if (basic::UCase(field.type) == "L") return "STRING";
  const double length = basic::Val(field.length);
  if (field.decimals == "0 ") return length > 4 ? "LONG" : "INTEGER";
  return length + basic::Val(field.decimals) > 6 ? "DOUBLE" : "SINGLE";
}

std::string LiteralText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == '"' || EndsTheSource(ch))
      out += "\" + CHR$(" + std::to_string(static_cast<unsigned char>(ch)) + ") + \"";
    else
      out += ch;
  }
  return out;
}

}  // namespace jex::gen
