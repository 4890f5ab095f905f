// The inquiry definitions editor's style and its five fields with their rules.
#include "inquiry/inquiry_editor.h"

#include "basic/text.h"
#include "common/definitions/column_layout.h"
#include "common/message_line.h"
#include "common/print_at.h"

namespace jex::inquiry {

namespace {

using definitions::CheckResult;
using definitions::FixedWidth;

// The values that set this editor apart for the shared base class. Inquiries live in the data
// base's .US2 file, and JEX6 is the program started by MAKE or the Right Arrow.
const definition_editor::EditorStyle kInquiryStyle{
    definitions::DefinitionKind::Inquiry,
    "   JEX Inquiry Definitions   ",
    ".US2",
    "JEX6",
    kInquiryEditorCopy,
    definitions::HeadingWidthRule::Inquiry,
    5,
    false,
    13,
    {"This field is used to insert or recall existing reports.  It can  ",
     "be any number (1-9999).  It is recommended that you number yours  ",
     "sequentially beginning with the number one. Press <Ecs/Enter> to  ",
     "return to the menu. Pressing Right Arrow creates program source.  "},
    {"You have completed the editing of this record. You may choose to  ",
     "change any field by entering the number desired or <A> for all    ",
     "fields.  Press <Enter> to return to Inquiry Number.  Press the    ",
     "Right Arrow key to generate program source files.                "},
};

}  // namespace

InquiryEditor::InquiryEditor(dos::Machine& m) : DefinitionEditor(m, kInquiryStyle) {}

// Takes over the whole record, including bytes that no field here edits, so that StoreRecord can
// write them back unchanged.
void InquiryEditor::LoadRecord() {
  record_ = definitions::InquiryDefinitionRecord::FromBytes(file_.buffer);
}

// Replaces the whole buffer and does not write the file itself. A value changed in record_ but not
// passed through here would not reach the buffer.
void InquiryEditor::StoreRecord() {
  const definitions::DefinitionRecordBytes b = record_.ToBytes();
  file_.buffer.assign(b.begin(), b.end());
}

// Expects n from 2 to 5. Field 1, the number, has no rule here, and a number outside the range
// would be edited as the sort list, because ListField treats everything but 4 that way.
InquiryEditor::Rule InquiryEditor::RunField(int n) {
  switch (n) {
    case 2: return NameField();
    case 3: return TitleField();
    default: return ListField(n);
  }
}

// The letter 'i' goes into the proposed name: inquiry 1 of SALES becomes SALESi1.
InquiryEditor::Rule InquiryEditor::NameField() {
  ClearFieldBox();
  HelpBox(2, {"The entry that you make in this field will become the name of the ",
              "report program. The name must not conflict with any previously    ",
              "used name.                                                        ", ""});
  return ProgramNameField(record_.program_name, 'i');
}

// Accepts any text, even a blank title, for which Preview shows a substitute. The result is
// brought back to 50 characters, the width the screen shows.
InquiryEditor::Rule InquiryEditor::TitleField() {
  ClearFieldBox();
  m_.screen.color(15, 1);
  PrintAt(m_.screen, 9, 16, FixedWidth(record_.title, 50));
  context_.LiveListFlag = 'n';
  HelpBox(3, {"This field will be used as the title for the generated report. If ",
              "desired you may enter any letters or numbers and they will appear ",
              "on the report centered between the margins.                       ", ""});
  std::string value = record_.title;
  record_.title = FixedWidth(Edit(3, 9, 16, value, FieldSpec{50}).text, 50);
  return Rule::Accepted;
}

// The reference points into record_, so a default list assigned below becomes part of the record
// before any key is typed.
InquiryEditor::Rule InquiryEditor::ListField(int n) {
  const bool print = n == 4;
  const int row = print ? 10 : 11;
  std::string& list = print ? record_.print_list : record_.sort_list;
  dos::Screen& screen = m_.screen;
  ShowFieldList();
  // A new inquiry lists the fields that fit the list and the grid, up to a work variable.
  if (print && mode_ == EditorMode::New && basic::RTrim(list).empty())
    list = definitions::DefaultPrintList(static_cast<int>(fields_.size()), &headings_, definitions::kMaxInquiryWidth,
                                         &fields_);
  screen.color(15, 1);
  // Drawn only after the default is chosen, so a new inquiry shows it. With items 41, 38 and 39
  // positions wide the default is 1,2: that makes 79, and the third would bring it to 118.
  PrintAt(screen, row, 16, FixedWidth(list, 50));
  if (print) {
    HelpBox(4, {"This interactive help screen displays the report layout:          ", "", "", ""});
  } else {
    HelpBox(5, {"This interactive help screen displays the sort fields:            ", "", "",
                "                                      Press <F1> or <F2> for help."});
  }
  // This class only initialises positions_line_ to false and reads it in ShowSummary; ListEdit is
  // what switches it, on for the print list and off for the sort list.
  return ListEdit(n, row, list, print ? definitions::ListField::Print : definitions::ListField::Sort, false,
                  positions_line_, print);
}

}  // namespace jex::inquiry
