// Writes the current record and keeps the index and the add limit.
#include "common/record_saving.h"

#include <algorithm>

namespace jex {

namespace {

void LimitReached(dos::Machine& m, std::string& abort, const MessageLine& message) {
  ShowMessage(m, "Can not add any more records this session - Restart", MessageMode::Tone, message);
  abort.assign(1, 'Y');  // as `abort = "Y"`, which GCC 12 at -O2 warns about falsely (-Wrestrict)
}

}  // namespace

void SaveRecord(dos::Machine& m, RecordFile& file, RecordIndex& index, int position, EditorMode mode,
                std::string& abort, const MessageLine& message, NewRecordAt at) {
  if (mode != EditorMode::New) {
    file.write(m, index.slot(position).record_number);
    return;
  }
  if (index.full()) {
    LimitReached(m, abort, message);
    return;
  }
  const long behind = at == NewRecordAt::FileEnd ? std::max<long>(index.count(), file.records(m)) : index.count();
  const int record_number = static_cast<int>(behind + 1);
  if (index.count() + 1 == index.add_limit()) LimitReached(m, abort, message);
  file.write(m, record_number);
  index.append({record_number, file.key()});
}

}  // namespace jex
