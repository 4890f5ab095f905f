// StepRecord: the next or previous record in index order, with the end-of-file and
// start-of-file messages and the offer to restore a deleted record.
#pragma once

#include <string>
#include <string_view>

#include "common/message_line.h"
#include "common/record_file.h"
#include "common/record_index.h"

namespace jex {

// What differs between the programs' copies.
struct StepStyle {
  int end_margin;     // "End of file" when position > count - end_margin
  bool blank_row_25;  // blank row 25 before the end messages
  MessageLine message;
  // Records whose key it accepts are stepped over, as if the index did not hold them.
  bool (*skip)(std::string_view key) = nullptr;
};

// The report and inquiry definitions editors.
inline constexpr StepStyle kDefinitionEditorStep{0, true, kShowMessage};
// The field definitions editor: the header and stamp records sort after the fields; its
// message line blanks row 25 itself.
inline constexpr StepStyle kFieldDefinitionsStep{2, false, kShowFieldMessage};
// System setup: its own message line.
inline constexpr StepStyle kSetupStep{0, false, kSetupMessage};

// What a step did.
enum class StepResult {
  Shown,     // the record at the new position was read into the buffer and shown
  NoRecord,  // no record taken: past either end, or a deleted record not restored
};

// direction 'F' forward, 'B' back. Any position below 1 is the start of the file; after
// either end the position is 0.
StepResult StepRecord(dos::Machine& m, RecordFile& file, const RecordIndex& index, char direction,
                       int& position, const StepStyle& style);

}  // namespace jex
