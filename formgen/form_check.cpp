// The form checks made before the generator writes anything.
#include "formgen/form_check.h"

#include <cctype>
#include <map>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/variable_name.h"
#include "formgen/field_code.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {

bool IsName(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (char ch : text)
    if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
  return true;
}

bool IsDigits(std::string_view text) {
  for (char ch : text)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

constexpr int kLongDigits = 9;  // every number of 9 digits fits in a 32-bit integer
constexpr int kScreenColumns = 80;

// How many columns a field's value takes on the generated screen: a text its length, a
// number its input width (digits, decimals, sign and point).
int ValueWidth(const KeptField& f) {
  double width = basic::Val(f.record.length);
  if (f.numeric()) width += basic::Val(f.record.decimals) + 2;
  return static_cast<int>(width);
}

// Names the generated program gives its own members and texts: the status member of
// every record, the record number of the index, and the names a numeric field's input
// text (its name + "$") would overwrite or clash with: the program's texts, its input
// function, its constants, its read-only warning and the record variable named after the
// data base.
bool NameOfTheProgram(const KeptField& f, bool key, std::string_view db) {
  const std::string upper = basic::UCase(f.var);
  if (upper == "STS" || (key && upper == "RECNUM")) return true;
  if (!f.numeric()) return false;
  for (std::string_view name : {"ACT", "MODE", "NEWKEY", "Q", "GETINPUT", "TRUE", "FALSE", "READONLY"})
    if (upper == name) return true;
  return upper == basic::UCase(db);
}

}  // namespace

std::optional<std::string> FormProblem(std::string_view db, const KeptFields& kept) {
  if (!IsName(db)) return "The data base name " + basic::UCase(db) + " must begin with a letter.";
  if (kept.fields.empty()) return std::nullopt;
  const KeptField& key = kept.key();
  std::map<std::string, std::string> names;  // upper-cased variable name -> prompt number
  for (const KeptField& f : kept.fields) {
    const std::string prompt = basic::LTrim(f.record.key);
    if (!f.letters() && !f.numeric())
      return "Prompt " + prompt + " has the type " + Quoted(f.record.type) + ", but a type must be L or N.";
    if (IsBasicKeyword(f.var))
      return "Prompt " + prompt + ": variable name " + Quoted(f.var) + " is a QuickBASIC keyword.";
    if (!IsVariableIdentifier(f.var))
      return "Prompt " + prompt + ": variable name " + Quoted(f.var) + " is not a valid name.";
    if (NameOfTheProgram(f, &f == &key, db))
      return "Prompt " + prompt + ": the program uses the variable name " + Quoted(f.var) + " itself.";
    auto [at, fresh] = names.emplace(basic::UCase(f.var), prompt);
    if (!fresh) return "Prompts " + at->second + " and " + prompt + " have the same variable name " + Quoted(f.var) + ".";
    const std::string length = basic::LTrim(basic::RTrim(f.record.length));
    if (length.empty() || !IsDigits(length) || std::stoi(length) < 1)
      return "Prompt " + prompt + " has the length " + Quoted(f.record.length) + "; use a number from 1 to 99.";
    if (f.numeric() && !IsDigits(basic::LTrim(basic::RTrim(f.record.decimals))))
      return "Prompt " + prompt + " has the decimals " + Quoted(f.record.decimals) + "; use digits only.";
    // A whole number is kept as a 32-bit integer: ten digits could overflow it and end
    // the program.
    if (f.numeric() && gen::FieldTypeName(f.record) == "LONG" && std::stoi(length) > kLongDigits)
      return "Prompt " + prompt + ": a number without decimals holds at most 9 digits.";
    // The value stands after the prompt, on the prompt's row: past column 80 the program
    // could not place it (it would stop at its first screen), wrap it over the next row,
    // and cut it to the columns left on every edit.
    const int last_column = ValueColumn(f.record) + ValueWidth(f) - 1;
    if (last_column > kScreenColumns)
      return "Prompt " + prompt + ": its value would run to column " + std::to_string(last_column) +
             ", past column 80.";
  }
  if (!key.letters())
    return "The first prompt (" + basic::LTrim(key.record.key) + ") becomes the index: it must be of type L.";
  return std::nullopt;
}

}  // namespace jex::formgen
