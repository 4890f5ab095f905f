// SaveRecord and SaveDefinitionRecord: rewrite the current record at its slot, or append a
// new one with its slot, up to the table's add limit.
#pragma once

#include <string>
#include <string_view>

#include "common/editor_mode.h"
#include "common/message_line.h"
#include "common/record_file.h"
#include "common/record_index.h"

namespace jex {

// Where a new record goes: at the file's current end, so that records another program
// appended since the index was built are not written over (the definition files); or
// after the records the index counts (system setup, whose index holds only its settings
// record, which is record 1 of a file that may hold the main menu's record 2).
enum class NewRecordAt { FileEnd, IndexEnd };

// A new record (EditorMode::New): appends the buffer (as `at` says) and indexes it under
// the buffer's key;
// the record that reaches the add limit is still written, shows "Can not add any more
// records this session - Restart" and sets abort to "Y". A table that is already full
// shows the same message and sets abort without writing. Other modes: rewrites the buffer
// at slot(position)'s record number.
void SaveRecord(dos::Machine& m, RecordFile& file, RecordIndex& index, int position, EditorMode mode,
                std::string& abort, const MessageLine& message = kShowMessage,
                NewRecordAt at = NewRecordAt::FileEnd);

// The field, report and inquiry definitions editors' name for the same routine on their
// fixed tables.
inline void SaveDefinitionRecord(dos::Machine& m, RecordFile& file, RecordIndex& index, int position,
                                 EditorMode mode, std::string& abort,
                                 const MessageLine& message = kShowMessage) {
  SaveRecord(m, file, index, position, mode, abort, message);
}

}  // namespace jex
