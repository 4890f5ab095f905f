// The data base name prompt and the listing of form definition files through DIR.
#include "common/definition_editor/database_prompt.h"

#include "basic/text.h"
#include "common/database_prompt.h"
#include "common/message_line.h"
#include "common/popup_box.h"
#include "common/print_at.h"
#include "dos/error.h"

namespace jex::definition_editor {

namespace {

// Obtains the data base name for the definitions editors by wrapping the shared prompt loop, and
// supplies the listing that "?" can run there. The listing goes through a text file: the command
// interpreter writes it, each line is reduced to an entry or to "", and the entries fill a grid of
// rows 9 to 14.
constexpr int kListingFile = 1;

// Columns count from 1 and both ends are included: 25 to 32 becomes substr(24, 8). A line that
// ends early gives what it has, or "" when it stops before the first column.
std::string Columns(std::string_view line, size_t first, size_t last) {
  if (line.size() < first) return "";
  return std::string(line.substr(first - 1, last - first + 1));
}

}  // namespace

std::string FormFileEntry(std::string_view line) {
  const std::string upper = basic::UCase(line);
  if (upper.find("DIRECTORY") != std::string::npos) return "";
  const size_t start = upper.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  // With no blank after the name, find gives npos and the huge count is cut by substr to the rest
  // of the line.
  const std::string name = upper.substr(start, upper.find(' ', start) - start);
  const size_t dot = name.find('.');
  // Name and extension must be joined by a dot before the first blank. The split is at the first
  // dot, so "A.B.USE" has the extension "B.USE" and is dropped.
  if (dot == std::string::npos || name.substr(dot + 1) != "USE") return "";
  // Cut from the line itself, not from the upper-case copy, so the letters keep their case.
  std::string entry(line.substr(0, line.find('.')));
  entry += " ";
  if (entry.size() < 8) entry.resize(8, ' ');
  return entry + Columns(line, 25, 32) + " " + Columns(line, 34, 38);
}

void ListFormFilesFromDirectory(dos::Machine& m) {
  dos::Screen& screen = m.screen;
  m.files.close_all();
  m.launcher.shell(m, "dir *.use > jex.dir");
  m.files.open("jex.dir", dos::FileMode::Input, kListingFile);
  PrintAt(screen, 8, 1, std::string(80, '\xC4'));
  int row = 8, col = 3;
  while (!m.files.eof(kListingFile)) {
    const std::string entry = FormFileEntry(m.files.line_input(kListingFile));
    if (entry.empty()) continue;
    ++row;
    PrintAt(screen, row, col, entry);
    if (row != 14) continue;
    row = 8;
    // The 6th entry ends column 3, the 12th column 29 and the 18th column 55; after that one the
    // user is asked before the grid is blanked and restarted.
    if (col != 55) {
      col += 26;
      continue;
    }
    PrintAt(screen, 15, 1, std::string(80, '\xC4'));
    PrintAt(screen, 16, 30, "More files? (Y/N) ");
    const std::string key = m.keyboard.wait_key();
    if (key != "Y" && key != "y") break;
    for (int r = 9; r <= 14; ++r) PrintAt(screen, r, 1, std::string(80, ' '));
    PrintAt(screen, 16, 1, std::string(80, ' '));
    col = 3;
  }
  m.files.close(kListingFile);
}

std::string AskDefinitionDatabase(dos::Machine& m, FieldEditContext& context, const DatabasePromptStyle& style) {
  PopUpBox(m.screen, "JEX Help - <>", "The field above determines the name(s) of several important files.",
           "You may enter up to eight letters, however do not use names of a",
           "existing file unless created by JEX. Press <Esc/Enter> to exit.", "");
  // Left empty when the style has no listing; the shared loop tests for that before it treats "?"
  // specially.
  std::function<void()> listing;
  if (style.listing) listing = [&m] { ListFormFilesFromDirectory(m); };
  return AskDatabaseNameAt(m, context, style.copy, {7, 24, " Enter Data Base Name? ", 47}, "", listing,
                           kShowMessage);
}

}  // namespace jex::definition_editor
