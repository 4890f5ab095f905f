// Builds, searches and sorts the record indexes.
#include "common/record_index.h"

#include <algorithm>
#include <utility>

#include "basic/text.h"

namespace jex {

RecordIndex::RecordIndex(int capacity) : capacity_(std::max(capacity, 0)) {}

const IndexEntry& RecordIndex::slot(int position) const {
  if (position < 1 || position > count()) throw dos::Error(dos::kSubscriptOutOfRange);
  return entries_[static_cast<size_t>(position - 1)];
}

int RecordIndex::find(std::string_view key) const {
  const size_t width = entries_.empty() ? 4 : entries_.front().key.size();
  const std::string wanted = basic::FixedWidth(key, width);
  for (int position = 1; position <= count(); ++position) {
    if (entries_[static_cast<size_t>(position - 1)].key == wanted) return position;
  }
  return count() + 1;
}

bool RecordIndex::append(IndexEntry entry) {
  if (full()) return false;
  entries_.push_back(std::move(entry));
  return true;
}

RecordIndex BuildIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing, const RecordFilter& keep) {
  const long records = file.records(m);
  const long capacity = sizing.fixed_slots > 0 ? sizing.fixed_slots : records + sizing.extra_slots;
  RecordIndex index(static_cast<int>(std::min<long>(capacity, 32767)));

  std::vector<uint8_t> record(static_cast<size_t>(std::max(file.layout.record_length, 1)));
  for (long i = 1; i <= records; ++i) {
    m.files.get(file.file_number, i, record);
    if (keep && !keep(file, record)) continue;
    if (!index.append({static_cast<int>(i), file.key_of(record)})) {
      index.overflowed_ = true;
      break;
    }
  }
  return index;
}

DefinitionIndex BuildDefinitionIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing) {
  return BuildIndex(m, file, sizing, nullptr);
}

FormFieldIndex BuildFormFieldIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing,
                                   const RecordFilter& also_keep) {
  return BuildIndex(m, file, sizing, [&](const RecordFile& f, const std::vector<uint8_t>& record) {
    const size_t flag_at = static_cast<size_t>(f.layout.deleted_offset);
    const bool deleted = flag_at < record.size() && record[flag_at] == 'D';
    if (deleted || f.key_of(record).find('*') != std::string::npos) return false;
    return !also_keep || also_keep(f, record);
  });
}

void ShellSortIndex(RecordIndex& index) {
  std::vector<IndexEntry>& e = index.entries();
  const int count = index.count();
  // Slot i of the table is e[i - 1].
  auto key = [&](int i) -> const std::string& { return e[static_cast<size_t>(i - 1)].key; };
  for (int gap = count / 2; gap > 0; gap /= 2) {
    int limit = count - gap;
    int last = 0;
    do {
      last = 0;
      for (int i = 1; i <= limit; ++i) {
        if (key(i) > key(i + gap)) {
          std::swap(e[static_cast<size_t>(i - 1)], e[static_cast<size_t>(i + gap - 1)]);
          last = i;
        }
      }
      limit = last;
    } while (last != 0);
  }
}

}  // namespace jex
