// The per-field text of the generated input code.
#include "formgen/field_code.h"

#include <cctype>
#include <cstring>

#include "basic/numbers.h"
#include "basic/text.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {

const std::string q = "\"";

// The characters after the first blank of the attributes text, trailing blanks removed.
std::string AfterFirstBlank(std::string_view attributes) {
  const size_t blank = attributes.find(' ');
  return blank == std::string_view::npos ? std::string() : basic::RTrim(attributes.substr(blank + 1));
}

// A number QuickBASIC reads as a numeric literal: sign, digits, one point, exponent.
bool IsNumberLiteral(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) ++digits;
    else if (text[i] == '.' && !point) point = true;
    else break;
  }
  if (digits == 0) return false;
  if (i < text.size() && std::strchr("EeDd", text[i]) != nullptr) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == start) return false;
  }
  return i == text.size();
}

struct RangeBounds {
  std::string low, high;  // empty: that bound is left out
};

// The RANGE bounds: the text between the first blank and the next one, and the text after
// that, as the attribute is written ("RANGE 1 500"); a single word with a comma gives both
// ("RANGE 1,500", the form the field editor's help shows). A numeric field's bounds are
// kept only when they are numbers; a text field's are quoted.
RangeBounds Range(const KeptField& field) {
  std::string_view attributes = field.record.attributes;
  const size_t first = attributes.find(' ');
  RangeBounds b;
  if (first == std::string_view::npos) return b;
  const std::string_view rest = attributes.substr(first + 1);
  const size_t second = rest.find(' ');
  b.low = basic::RTrim(rest.substr(0, second));
  if (second != std::string_view::npos) b.high = basic::RTrim(rest.substr(second + 1));
  if (b.high.empty()) {
    if (const size_t comma = b.low.find(','); comma != std::string::npos) {
      b.high = b.low.substr(comma + 1);
      b.low.resize(comma);
    }
  }
  for (std::string* bound : {&b.low, &b.high}) {
    if (field.numeric()) {
      if (!IsNumberLiteral(*bound)) bound->clear();
    } else if (!bound->empty()) {
      *bound = q + gen::LiteralText(*bound) + q;
    }
  }
  return b;
}

// The format a number's digits are checked against: the letters of the date or time
// format (the stamps and JULIAN spelt out), and the number of digits, one a letter, or
// the field's length for ELAPSED and a missing format.
struct NumericDate {
  std::string format, digits;
};

NumericDate DigitsFormat(const std::string& format, std::string_view length) {
  std::string letters;
  if (format == "DATESTAMP") letters = "MMDDYYYY";
  else if (format == "TIMESTAMP") letters = "HHMMSS";
  else if (format == "JULIAN") letters = "YYJJJ";
  else
    for (char ch : format)
      if (std::isalpha(static_cast<unsigned char>(ch))) letters += ch;
  const bool by_length = letters.empty() || letters == "ELAPSED";
  const double digits = by_length ? basic::RoundHalfEven(basic::Val(length)) : static_cast<double>(letters.size());
  return {letters, Bare(digits)};
}

}  // namespace

std::string Signed(double value) { return basic::StrS(value, basic::NumKind::Double); }

std::string Bare(double value) {
  std::string text = Signed(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

int ValueColumn(const FieldDefinitionRecord& field) { return field.prompt_width + field.column + 4; }

std::string PositionLine(const FieldDefinitionRecord& field) {
  return "LOCATE " + Signed(field.row) + ", " + Signed(ValueColumn(field));
}

std::string GetInputArguments(const KeptField& field, std::string_view db) {
  const FieldDefinitionRecord& r = field.record;
  if (field.numeric()) {
    const std::string len = WithoutBlanks(r.length);
    const std::string dec = WithoutBlanks(r.decimals);
    const double width = basic::Val(r.length) + basic::Val(r.decimals) + 2;
    // Blank decimals are none: the argument cannot be left empty.
    const std::string decimals = dec.empty() ? "0" : dec;
    return field.var + "$, " + Bare(width) + ", " + q + "N" + q + ", " + len + ", " + decimals + ", f" + len + "." +
           dec + "$, act$, mode$))";
  }
  return std::string(db) + "." + field.var + ", " + r.length + ", " + q + field.type + q + ", 0," + " 0, " + q + q +
         ", act$, mode$)";
}

bool HasCheckCode(std::string_view code) {
  for (std::string_view c : {"MA", "UP", "LO", "RI", "LI", "RA", "DA", "TI", "PR"})
    if (code == c) return true;
  return false;
}

std::vector<std::string> FieldCheckCode(const KeptField& field, std::string_view position, std::string_view value,
                                        std::string_view label_with_colon) {
  const std::string v(value);
  const std::string loc(position);
  const std::string label(label_with_colon.substr(0, label_with_colon.empty() ? 0 : label_with_colon.size() - 1));
  const std::string after = AfterFirstBlank(field.record.attributes);
  const std::string& code = field.code;
  const bool text = !field.numeric();
  std::vector<std::string> out;

  if (code == "MA") {
    if (!text) return out;  // a mask lays out text; a number has none
    out.push_back("mask " + v + ", " + q + gen::LiteralText(basic::UCase(after)) + q);
    out.push_back(loc + ": PRINT " + v);
  } else if (code == "UP" || code == "LO") {
    if (!text) return out;  // numbers have no case
    out.push_back(v + " = " + (code == "UP" ? "UCASE$(" : "LCASE$(") + v + "): " + loc + ": PRINT " + v);
  } else if (code == "RI") {
    if (!text) return out;  // numbers stand right-justified already
    out.push_back("l = LEN(RTRIM$(" + v + ")): " + v + " = SPACE$(" + field.record.length + " - l) + MID$(" + v +
                  ",1,l)");
    out.push_back(loc + ": PRINT " + v);
  } else if (code == "LI") {
    if (after.empty()) return out;  // no list: nothing to limit to
    const std::string typed = text ? "RTRIM$(" + v + ")" : "LTRIM$(STR$(" + v + "))";
    out.push_back("if INSTR(" + q + gen::LiteralText(after) + q + ", " + typed + ") = 0 THEN sound 37,1: GOTO " + label);
  } else if (code == "RA") {
    const RangeBounds b = Range(field);
    std::string test;
    if (!b.low.empty()) test = v + " < " + b.low;
    if (!b.high.empty()) test += (test.empty() ? "" : " OR ") + v + " > " + b.high;
    if (!test.empty()) out.push_back("IF " + test + " THEN sound 37,1: GOTO " + label);
  } else if (code == "DA" || code == "TI") {
    if (text) {
      out.push_back("date " + v + ", " + q + gen::LiteralText(basic::UCase(after)) + q);
    } else {
      // The date routine reads text: the number as its digits, with leading zeros, checked
      // against the format's letters (a number has no separators); 0 is no date, as a
      // blank text is.
      const NumericDate d = DigitsFormat(basic::UCase(after), field.record.length);
      out.push_back("IF " + v + " <> 0 THEN date RIGHT$(STRING$(" + d.digits + ", " + q + "0" + q + ") + LTRIM$(STR$(" +
                    v + ")), " + d.digits + "), " + q + gen::LiteralText(d.format) + q + " ELSE invalid = FALSE");
    }
    out.push_back("IF invalid = TRUE " + std::string("THEN GOTO ") + label);
    if (text) out.push_back(loc + ":" + " PRINT " + v);
  } else if (code == "PR") {
    if (!text) return out;  // numbers have no words to capitalise
    const std::string qs = q + " " + q;
    out.push_back("wstring$ = " + qs + " + LCASE$(LTRIM$(RTRIM$(" + v + "))) + " + qs);
    out.push_back("place = INSTR(wstring$, " + qs + ")");
    out.push_back("DO UNTIL place = LEN(wstring$)");
    out.push_back("   MID$(wstring$, place + 1, 1) = UCASE$(MID$(" + std::string("wstring$, place + 1, 1))"));
    out.push_back("   place = place + INSTR(MID$(wstring$, place + 1), " + qs + ")");
    out.push_back("LOOP");
    out.push_back(v + " = LTRIM$(RTRIM$(wstring$))");
    out.push_back(loc + ":" + " PRINT " + v);
  }
  return out;
}

}  // namespace jex::formgen
