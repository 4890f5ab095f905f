// Steps through a record file in index order.
#include "common/record_stepping.h"

#include "common/restore_question.h"

namespace jex {

StepResult StepRecord(dos::Machine& m, RecordFile& file, const RecordIndex& index, char direction,
                       int& position, const StepStyle& style) {
  const int step = direction == 'F' ? 1 : direction == 'B' ? -1 : 0;
  position += step;
  if (style.skip && step != 0)
    while (position >= 1 && position <= index.count() && style.skip(index.slot(position).key)) position += step;

  // Below slot 1 is the start of the file even where the end margin leaves no record.
  const bool at_start = position < 1;
  if (at_start || position > index.count() - style.end_margin) {
    if (style.blank_row_25) ClearMessageRow(m.screen);
    ShowMessage(m, at_start ? "Start of file - Press any key" : "End of file - Press any key", MessageMode::Tone,
                style.message);
    position = 0;
    return StepResult::NoRecord;
  }

  const int record_number = index.slot(position).record_number;
  file.read(m, record_number);
  if (file.deleted()) {
    if (!ConfirmRestore(m, style.message)) return StepResult::NoRecord;
    file.set_flag(' ');
    file.write(m, record_number);
  }
  if (file.display) file.display();
  return StepResult::Shown;
}

}  // namespace jex
