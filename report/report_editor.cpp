// The report definitions editor's style and its nine fields with their rules.
#include "report/report_editor.h"

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/error_tone.h"
#include "common/message_line.h"
#include "common/print_at.h"
#include "common/rounded_number.h"

namespace jex::report {

namespace {

using definitions::CheckResult;
using definitions::FixedWidth;
using ListKind = definitions::ListField;
using definitions::TrimRight;

// Gives the shared definitions editor its report part: the style table and the rules of fields 2
// to 9. RunField sends a field number to one method, which shows the help box, lets the value be
// typed, puts it into record_ and answers Accepted, or Again when the value is refused and the
// field must be typed once more. LoadRecord and StoreRecord carry record_ from and to the file
// buffer. The order of the fields matters, since the print style from field 4 decides which codes
// and which help the print list gets.
const definition_editor::EditorStyle kReportStyle{
    definitions::DefinitionKind::Report,
    "    JEX Report Definitions   ",
    ".US1",
    "JEX5",
    kReportEditorCopy,
    definitions::HeadingWidthRule::Report,
    9,
    true,
    14,
    {"This field is used to insert or recall existing reports.  It can",
     "be any number (1-9999).  It is recommended that you number yours",
     "sequentially beginning with the number one. Press <Ecs/Enter> to",
     "return to the JEX menu. Use Right Arrow to make program source."},
    {"You have completed the editing of this record. You may choose to",
     "change any field by entering the number desired or <A> for all",
     "fields. Press <Enter> to select another report or to exit to the",
     "menu.  Use the Right Arrow to generate program source."},
};

// The margin typed: its value rounded halves to even; a number too large for the record
// counts as out of range.
long MarginValue(const std::string& text) {
  const std::optional<int16_t> v = RoundedVal16(text);
  // -1 lies outside 0 to 99, so CheckMargin refuses it with the same message as any other bad
  // margin.
  return v ? *v : -1;
}

struct ListFieldPlace {
  int row;
  std::string_view help;  // the help box's first line
};

// The rows are those on which DrawLabels and ShowRecord put the same fields; a change here must be
// made there too. The default case stands for field 9.
ListFieldPlace PlaceOf(int n) {
  switch (n) {
    case 6: return {12, "This interactive help screen displays the report layout:"};
    case 7: return {13, "This interactive help screen displays the sort fields:"};
    case 8: return {14, "The field(s) below will control sub-total reporting:"};
    default: return {15, "The field(s) below will be totaled and/or sub-totaled:"};
  }
}

}  // namespace

ReportEditor::ReportEditor(dos::Machine& m) : DefinitionEditor(m, kReportStyle) {}

void ReportEditor::LoadRecord() {
  record_ = definitions::ReportDefinitionRecord::FromBytes(file_.buffer);
}

void ReportEditor::StoreRecord() {
  const definitions::DefinitionRecordBytes b = record_.ToBytes();
  // The buffer takes the length of the record's bytes, whatever it held before.
  file_.buffer.assign(b.begin(), b.end());
}

// The report number, field 1, has no case because it is the key and comes in through SetKey. The
// default case is meant for 6 to 9; any other number would end up editing the total list.
ReportEditor::Rule ReportEditor::RunField(int n) {
  switch (n) {
    case 2: return NameField();
    case 3: return TitleField();
    case 4: return StyleField();
    case 5: return MarginField();
    default: return ListField(n);
  }
}

ReportEditor::Rule ReportEditor::NameField() {
  HelpBox(2, {"The entry that you make in this field will become the name of the",
              "report program. The name must not conflict with any previously", "used name.", ""});
  // The letter goes into the default name: report 1 of data base SALES is offered as "SALESp1".
  return ProgramNameField(record_.program_name, 'p');
}

ReportEditor::Rule ReportEditor::TitleField() {
  HelpBox(3, {"This field will be used as the title for the generated report. If",
              "desired you may enter any letters or numbers and they will appear",
              "on the report centered between the margins.", ""});
  m_.screen.color(15, 1);
  // Padded to the full 50 columns, so that a shorter title leaves nothing of an older one on the
  // screen.
  PrintAt(m_.screen, 9, 16, FixedWidth(record_.title, 50));
  context_.LiveListFlag = "n";
  std::string value = record_.title;
  record_.title = FixedWidth(Edit(3, 9, 16, value, FieldSpec{50}).text, 50);
  return Rule::Accepted;
}

ReportEditor::Rule ReportEditor::StyleField() {
  HelpBox(4, {"This field is used to determine if this report will be printing in",
              "it's normal sized font or if it will be compressed.  Enter <Y> for",
              "compressed printing.  Compressed print will allow over 132 columns",
              "printed on standard letter size paper.  Enter <L> for 1-up labels."});
  // Done each time the field is entered for a new report, so that plain Enter gives normal print.
  if (mode_ == EditorMode::New) record_.print_style = "N";
  m_.screen.color(15, 1);
  PrintAt(m_.screen, 10, 16, FixedWidth(record_.print_style, 1));
  context_.LiveListFlag = "n";
  std::string value = record_.print_style;
  // Upper case before the check, so a typed "l" is stored as "L" and label_style() need not care
  // about case.
  record_.print_style = basic::UCase(FixedWidth(Edit(4, 10, 16, value, FieldSpec{1}).text, 1));
  if (!definitions::CheckPrintStyle(record_.print_style).ok()) {
    ErrorTone(m_);
    return Rule::Again;
  }
  return Rule::Accepted;
}

ReportEditor::Rule ReportEditor::MarginField() {
  // The field list box covers rows 6 to 11 and with them the margin on row 10, so it must go
  // before the edit.
  if (box_shown_) RedrawReportScreen();
  HelpBox(5, {"This field is used to determine the left margin of the report.",
              "Enter a numeric value from 0 to 99 to indent the report.  This",
              "feature is useful if you intend to store reports in a three ring", "binder."});
  // The starting value is layout_margin(), not the raw field: a stored -5 is offered as 0. A new
  // report starts with blanks.
  std::string value = mode_ == EditorMode::New ? std::string(4, ' ') : basic::StrS(record_.layout_margin(), basic::NumKind::Integer) + "  ";
  context_.LiveListFlag = "n";
  const FieldEditResult result = Edit(5, 10, 51, value, FieldSpec{4, "N", 2, 0, "###"});
  const long margin = MarginValue(result.text);
  const CheckResult check = definitions::CheckMargin(margin);
  if (!check.ok()) {
    Refuse(check);
    return Rule::Again;
  }
  // Reached only for a checked margin, so the cast loses nothing; a refused one leaves the record
  // as it was.
  record_.margin = static_cast<int16_t>(margin);
  return Rule::Accepted;
}

ReportEditor::Rule ReportEditor::ListField(int n) {
  const ListFieldPlace place = PlaceOf(n);
  // The pointer leads into record_ itself, so the default below and the edit work directly on the
  // stored list.
  std::string* list = n == 6 ? &record_.print_list
                    : n == 7 ? &record_.sort_list
                    : n == 8 ? &record_.break_list
                             : &record_.total_list;
  // Blanks count as empty, because stored lists may be padded. A list already typed for the new
  // report is kept when the field is entered again.
  if (n == 6 && mode_ == EditorMode::New && basic::RTrim(*list).empty())
    *list = definitions::DefaultPrintList(static_cast<int>(fields_.size()));
  FieldListBoxForList();
  if (n == 6 && record_.label_style()) {
    HelpBox(6, {"Special codes for labels: comma(s) will advance 1 line, semicolons",
                "allow for concatenation of fields, slash </> will concatenate and",
                "strips blanks between fields, question mark following a field will",
                "print if field <> blank. Example: ,2,6,7?8/9;10, for 1 inch label."});
  } else {
    HelpBox(n, {place.help, "", "", ""});
  }
  const ListKind which = n == 6 ? ListKind::Print
                        : n == 7 ? ListKind::Sort
                        : n == 8 ? ListKind::Break
                                 : ListKind::Total;
  return ListEdit(n, place.row, *list, which, record_.label_style(), live_layout_, n == 6);
}

}  // namespace jex::report
