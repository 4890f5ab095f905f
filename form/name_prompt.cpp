// The data base name prompt with "?" for the listing of form definition files.
#include "form/name_prompt.h"

#include <cstdio>

#include "basic/text.h"
#include "common/active_name.h"
#include "common/database_prompt.h"
#include "common/message_line.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "form/directory_services.h"
#include "common/database_name_help.h"

namespace jex::form {
namespace {

constexpr int kFirstRow = 8;
constexpr int kLastRow = 15;


std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

}  // namespace

std::string ListingEntry(std::string_view file_name, uint16_t packed_date, uint16_t packed_time) {
  const std::string_view base = file_name.substr(0, file_name.find('.'));
  const FileDateParts date = UnpackFileDate(packed_date);
  const FileTimeParts time = UnpackFileTime(packed_time);
  return basic::FixedWidth(base, 8) + " " + TwoDigits(date.month) + "/" + TwoDigits(date.day) + "/" +
         TwoDigits(1980 + date.year_offset) + " " + TwoDigits(time.hours) + ":" + TwoDigits(time.minutes);
}

void ListFormFiles(dos::Machine& m) {
  dos::Screen& screen = m.screen;
  PrintAt(screen, 8, 1, std::string(80, '\xC4'));
  DirectoryServices services(m);
  int row = kFirstRow;
  int col = 3;
  for (std::string name = services.FindFile("*.use"); !name.empty(); name = services.FindFile("")) {
    const FindRecord found = services.GetFindRecord();
    ++row;
    PrintAt(screen, row, col, ListingEntry(name, found.date(), found.time()));
    if (row != kLastRow) continue;
    if (col != 55) {
      col += 26;
      row = kFirstRow;
      continue;
    }
    PrintAt(screen, 16, 1, std::string(80, '\xC4'));
    PrintAt(screen, 17, 30, "More files? (Y/N) ");
    const std::string key = m.keyboard.wait_key();
    if (key != "Y" && key != "y") {
      PrintAt(screen, 17, 1, std::string(80, ' '));
      return;
    }
    for (int r = 9; r <= kLastRow; ++r) PrintAt(screen, r, 1, std::string(80, ' '));
    PrintAt(screen, 17, 1, std::string(80, ' '));
    row = kFirstRow;
    col = 3;
  }
}

std::string AskDatabaseName(dos::Machine& m, FieldEditContext& context, const std::string& program_dir) {
  dos::Screen& screen = m.screen;
  ClearProgramScreen(screen);
  screen.color(0, 7);
  DrawTitleBox(screen, "  Global Program Definition  ", kSecondTitleLine);
  screen.color(0, 7);
  ShowDatabaseNameHelp(screen);
  const std::string name =
      AskDatabaseNameAt(m, context, kFieldDefinitionsCopy, {7, 23, " Enter Data Base Name or <?> ", 52},
                        ReadActiveName(m), [&m] { ListFormFiles(m); }, kShowFieldMessage);
  screen.cls();
  if (name.empty()) m.launcher.hand_over(m, program_dir + "JEXM");
  return name;
}

}  // namespace jex::form
