// INPUT and INPUT # field parsing.
#include "qbasic/run/input_fields.h"

#include <cctype>

#include "basic/numbers.h"
#include "dos/error.h"
#include "dos/files.h"

namespace qbasic::run {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<double> ParseInputNumber(std::string_view text) {
  std::string_view s = Trim(text);
  if (s.empty()) return 0.0;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  if (i + 1 < s.size() && s[i] == '&') {
    char base = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
    size_t j = i + 2;
    if (base != 'H' && base != 'O') {
      j = i + 1;
      base = 'O';
    }
    if (j >= s.size()) return std::nullopt;
    for (size_t k = j; k < s.size(); ++k) {
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[k])));
      bool ok = base == 'H' ? std::isxdigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
      if (!ok) return std::nullopt;
    }
    return basic::Val(s);
  }
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  }
  if (!digits) return std::nullopt;
  if (i < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    if (c == 'E' || c == 'D') {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
  }
  if (i < s.size() && (s[i] == '!' || s[i] == '#' || s[i] == '%' || s[i] == '&')) ++i;
  if (i != s.size()) return std::nullopt;
  return basic::Val(s);
}

std::optional<std::vector<std::string>> SplitInputAnswer(std::string_view line,
                                                         const std::vector<bool>& numeric) {
  std::vector<std::string> fields;
  size_t i = 0;
  for (size_t f = 0; f < numeric.size(); ++f) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string field;
    if (!numeric[f] && i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        field = std::string(line.substr(i + 1));
        i = line.size();
      } else {
        field = std::string(line.substr(i + 1, close - i - 1));
        i = close + 1;
        while (i < line.size() && line[i] == ' ') ++i;
        if (i < line.size() && line[i] != ',') return std::nullopt;
      }
    } else {
      size_t comma = line.find(',', i);
      size_t end = comma == std::string_view::npos ? line.size() : comma;
      field = std::string(Trim(line.substr(i, end - i)));
      i = end;
      if (numeric[f] && !ParseInputNumber(field)) return std::nullopt;
    }
    fields.push_back(std::move(field));
    if (f + 1 < numeric.size()) {
      if (i >= line.size() || line[i] != ',') return std::nullopt;
      ++i;
    }
  }
  if (i < line.size()) return std::nullopt;  // more answers than variables
  return fields;
}

namespace {

// One byte of the file, or -1 at its end (Ctrl-Z ends a text file).
int Next(dos::FileTable& files, int number) {
  if (files.eof(number)) return -1;
  std::string b = files.read_bytes(number, 1);
  if (b.empty() || b[0] == 26) return -1;
  return static_cast<unsigned char>(b[0]);
}

// Looks at the next byte without taking it.
int Peek(dos::FileTable& files, int number) {
  long pos = files.seek(number);
  int c = Next(files, number);
  if (c >= 0) files.seek(number, pos);
  return c;
}

// After a field: blanks, then one comma or one line end, are part of the delimiter.
void SkipDelimiter(dos::FileTable& files, int number) {
  int c = Peek(files, number);
  while (c == ' ') {
    Next(files, number);
    c = Peek(files, number);
  }
  if (c == ',') {
    Next(files, number);
  } else if (c == '\r') {
    Next(files, number);
    if (Peek(files, number) == '\n') Next(files, number);
  } else if (c == '\n') {
    Next(files, number);
  }
}

}  // namespace

std::string ReadFileField(dos::FileTable& files, int number, bool numeric) {
  int c = Peek(files, number);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
    Next(files, number);
    c = Peek(files, number);
  }
  if (c < 0) throw dos::Error(dos::kInputPastEndOfFile);
  std::string field;
  if (!numeric && c == '"') {
    Next(files, number);
    for (c = Next(files, number); c >= 0 && c != '"'; c = Next(files, number))
      field += static_cast<char>(c);
    SkipDelimiter(files, number);
    return field;
  }
  for (c = Peek(files, number); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = Peek(files, number)) {
    if (numeric && (c == ' ' || c == '\t')) break;
    Next(files, number);
    field += static_cast<char>(c);
  }
  if (!numeric) field = std::string(Trim(field));
  SkipDelimiter(files, number);
  return field;
}

}  // namespace qbasic::run
