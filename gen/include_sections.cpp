// Merging one section of the user's include file into a generated program: the section
// under a label line, up to the next label line, with comments cut and blank lines dropped.
#include <cctype>

#include "basic/text.h"
#include "gen/include_sections.h"

namespace jex::gen {

namespace {

// "FIELD" + one or more digits + ":", the label of a form field's section.
bool IsFieldSectionLabel(std::string_view upper) {
  if (upper.size() < 7 || upper.substr(0, 5) != "FIELD" || upper.back() != ':') return false;
  for (char ch : upper.substr(5, upper.size() - 6))
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

std::string Upper(std::string_view cut) { return basic::UCase(basic::RTrim(cut)); }

}  // namespace

std::string CutIncludeComment(std::string_view line) {
  // A comment line from column 1 is copied whole, apostrophes inside it included.
  if (!line.empty() && line[0] == '\'') return std::string(line);
  bool in_string = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') in_string = !in_string;
    else if (line[i] == '\'' && !in_string) return std::string(line.substr(0, i));
  }
  return std::string(line);
}

bool IsIncludeLabel(std::string_view upper, std::string_view known_labels) {
  if (IsFieldSectionLabel(upper)) return true;
  while (!known_labels.empty()) {
    const size_t colon = known_labels.find(':');
    const std::string_view label = known_labels.substr(0, colon == std::string_view::npos ? colon : colon + 1);
    if (label == upper) return true;
    if (colon == std::string_view::npos) break;
    known_labels.remove_prefix(colon + 1);
  }
  return false;
}

void MergeIncludeSection(dos::Machine& m, const IncludeFile& include, std::string_view label,
                         const LineSink& write) {
  m.files.close(include.file_number);
  m.files.open(include.name, dos::FileMode::Input, include.file_number);

  bool found = false;
  while (!found) {
    if (m.files.eof(include.file_number)) return;
    const std::string upper = Upper(CutIncludeComment(m.files.line_input(include.file_number)));
    found = upper == label && IsIncludeLabel(upper, include.known_labels);
  }
  while (!m.files.eof(include.file_number)) {
    const std::string cut = CutIncludeComment(m.files.line_input(include.file_number));
    const std::string upper = Upper(cut);
    if (upper.empty()) continue;
    if (IsIncludeLabel(upper, include.known_labels)) return;
    write(cut);
  }
}

}  // namespace jex::gen
