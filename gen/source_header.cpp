// The framed comment block that opens every generated program: what it is, which
// definition files it was made from, the author, when it was generated and when the form
// was created and last changed.
#include <string>

#include "basic/text.h"
#include "gen/source_header.h"

namespace jex::gen {

namespace {

constexpr size_t kWidth = 50;

std::string Frame() { return "'" + std::string(kWidth - 2, ' ') + "'"; }

// "'" + (50 - n) \ 2 blanks + text, blanks up to 49 characters, "'"; n is the length the
// text is centred by (the report variant centres a cut title by its whole length).
std::string Centred(std::string_view text, size_t n) {
  std::string line = "'" + std::string(n < kWidth ? (kWidth - n) / 2 : 0, ' ') + CommentText(text);
  if (line.size() < kWidth - 1) line.resize(kWidth - 1, ' ');
  return line + "'";
}

std::string Centred(std::string_view text) { return Centred(text, text.size()); }

}  // namespace

void WriteSourceHeader(const SourceHeaderInput& in, const LineSink& write) {
  const std::string apostrophes(kWidth, '\'');
  write(apostrophes);
  write(Frame());
  if (in.kind == SourceHeaderKind::Form) {
    const std::string title = basic::RTrim(in.header.title);
    const std::string sub_title = basic::RTrim(in.header.sub_title);
    if (!title.empty()) write(Centred(title));
    if (!sub_title.empty()) write(Centred(sub_title));
  } else {
    const std::string whole = basic::RTrim(in.definition_title);
    if (!whole.empty()) write(Centred(basic::RTrim(whole.substr(0, 45)), whole.size()));
  }
  write(Frame());
  write("'                 CREATED BY JEX                 '");
  write(Frame());
  switch (in.kind) {
    case SourceHeaderKind::Form: write(Centred("USE file is " + in.db + ".USE")); break;
    case SourceHeaderKind::Report: write(Centred("USE files are " + in.db + ".USE and .US1")); break;
    case SourceHeaderKind::Inquiry: write(Centred("USE files are " + in.db + ".USE and .US2")); break;
  }
  write(Frame());
  write("'  Author: " + CommentText(basic::FixedWidth(in.header.author, 25)) + std::string(13, ' ') + "'");
  write("'  Date:   " + basic::FixedWidth(in.date, 10) + std::string(28, ' ') + "'");
  write("'  Time:   " + basic::FixedWidth(in.time, 8) + std::string(30, ' ') + "'");
  write(Frame());
  const std::string created = CommentText(in.stamp.created());
  const std::string changed = CommentText(in.stamp.changed());
  write("'  USE file Created         USE file Modified    '");
  write("'  Date:   " + StampDate(created) + "       Date:   " + StampDate(changed) + "   '");
  write("'  Time:   " + StampTime(created) + "         Time:   " + StampTime(changed) + "     '");
  write(apostrophes);
  write("");
}

}  // namespace jex::gen
