// In-memory indexes of a record file by the records' 4-character keys: DefinitionIndex over
// every record of a definition file, FormFieldIndex over the live field records of a form.
// Slots count from 1; the key search, and the Shell sort that orders the slots by key.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_file.h"

namespace jex {

struct IndexEntry {
  int record_number = 0;  // in the file, from 1
  std::string key;
  bool operator==(const IndexEntry&) const = default;
};

// How many slots a table has: a fixed number, or the records at start plus some more.
struct IndexSizing {
  int fixed_slots = 0;  // > 0: this many slots whatever the file holds
  int extra_slots = 0;  // with fixed_slots 0: records at start + this many
};

// The field, report and inquiry definitions editors: 100 slots.
inline constexpr IndexSizing kFixedDefinitionIndex{100, 0};
// The form header editor and system setup: records at start + 100.
inline constexpr IndexSizing kSizedDefinitionIndex{0, 100};
// FormFieldIndex of the report source generator: 30 slots; the other users size it to the
// records of the form (kSizedFieldIndex).
inline constexpr IndexSizing kReportGeneratorFieldIndex{30, 0};
inline constexpr IndexSizing kSizedFieldIndex{0, 0};

// Keeps a record in an index when it returns true; gets the record's bytes.
using RecordFilter = std::function<bool(const RecordFile&, const std::vector<uint8_t>&)>;

class RecordIndex {
 public:
  explicit RecordIndex(int capacity = 0);

  int count() const { return static_cast<int>(entries_.size()); }
  // The slots of the table; the add limit equals it.
  int capacity() const { return capacity_; }
  int add_limit() const { return capacity_; }
  bool full() const { return count() >= capacity_; }
  // True when the file held more records than the table could index.
  bool overflowed() const { return overflowed_; }

  // Slot `position` (from 1); dos::Error(dos::kSubscriptOutOfRange) outside 1..count.
  const IndexEntry& slot(int position) const;
  // Linear search for the key (blank-padded or cut to the key width of the entries, 4 by
  // default): its position, or count + 1 when no slot holds it.
  int find(std::string_view key) const;
  // Adds a slot at count + 1; false (nothing added) when the table is full.
  bool append(IndexEntry entry);

  std::vector<IndexEntry>& entries() { return entries_; }
  const std::vector<IndexEntry>& entries() const { return entries_; }

 private:
  friend RecordIndex BuildIndex(dos::Machine&, const RecordFile&, const IndexSizing&, const RecordFilter&);
  int capacity_ = 0;
  bool overflowed_ = false;
  std::vector<IndexEntry> entries_;
};

using DefinitionIndex = RecordIndex;
using FormFieldIndex = RecordIndex;

// Slot i = (i, key of record i) for every record that the filter keeps, in file order, up to
// the table's slots.
RecordIndex BuildIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing,
                       const RecordFilter& keep);

// Every record of a definition file, deleted records included. Not sorted.
DefinitionIndex BuildDefinitionIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing);

// The live field records of a form: key without "*", not deleted, and kept by `also_keep`
// when given (the form source generator leaves out work variables). Not sorted.
FormFieldIndex BuildFormFieldIndex(dos::Machine& m, const RecordFile& file, const IndexSizing& sizing,
                                   const RecordFilter& also_keep = nullptr);

// The Shell sort of slots 1..count by key: gap halving from count \ 2, each gap's passes
// repeated up to the last exchange until a pass exchanges nothing. Equal keys never move
// past each other in one exchange.
void ShellSortIndex(RecordIndex& index);
inline void SortDefinitionIndex(DefinitionIndex& index) { ShellSortIndex(index); }
inline void SortFieldIndex(FormFieldIndex& index) { ShellSortIndex(index); }

}  // namespace jex
