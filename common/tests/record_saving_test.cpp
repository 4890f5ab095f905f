// SaveRecord and SaveDefinitionRecord: appending with its slot, rewriting at the slot, and
// the add limit with the abort flag.
#include "common/record_saving.h"

#include "record_fixture.h"

namespace {

using jex_test::Record;
using jex_test::RecordFixture;

// Saves records through an index and checks the file's bytes, the index entries, the abort flag
// and the tones afterwards. Load puts the record into the file's buffer, which is what a save
// writes, so it has to come before the save. The editor mode then decides between adding a record
// with a new slot and rewriting the one that the given slot points to.
void Load(RecordFixture& f, const std::string& record) { f.file.buffer.assign(record.begin(), record.end()); }

TEST(SaveRecord, ANewRecordIsAppendedAndIndexedUnderItsKey) {
  RecordFixture f({Record("  20"), Record("  10")});
  jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  jex::SortDefinitionIndex(index);
  // No key matches, so the position is 2 + 1 = 3, the slot the new entry will fill. The entry is
  // added at the end and not sorted in: "  15" stands in slot 3, behind "  20" in slot 2.
  const int position = index.find("  15");
  std::string abort;
  Load(f, Record("  15", "new"));
  jex::SaveDefinitionRecord(f.m(), f.file, index, position, jex::EditorMode::New, abort);
  EXPECT_EQ(f.bytes(), Record("  20") + Record("  10") + Record("  15", "new"));
  EXPECT_EQ(index.count(), 3);
  EXPECT_EQ(index.slot(3), (jex::IndexEntry{3, "  15"}));
  EXPECT_EQ(abort, "");
  EXPECT_TRUE(f.h().tones().empty());

  // Saved again in mode "Z" it is rewritten at its slot: the position equals the count now.
  Load(f, Record("  15", "again"));
  jex::SaveDefinitionRecord(f.m(), f.file, index, position, jex::EditorMode::NewSaved, abort);
  EXPECT_EQ(f.bytes(), Record("  20") + Record("  10") + Record("  15", "again"));
}

// Another program appended a record after the index was built: the new record goes behind
// it instead of over it. System setup's index counts only its settings record: its new
// record goes after the index's count.
TEST(SaveRecord, ANewRecordGoesAtTheFilesCurrentEnd) {
  RecordFixture f({Record("  10")});
  jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  const std::string other = Record("  20", "other");
  // Written past the index, which still counts one record while the file now holds two.
  f.m().files.put(f.file.file_number, 2,
                  std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(other.data()), other.size()));
  std::string abort;
  Load(f, Record("  30", "mine"));
  jex::SaveDefinitionRecord(f.m(), f.file, index, 2, jex::EditorMode::New, abort);
  EXPECT_EQ(f.bytes(), Record("  10") + Record("  20", "other") + Record("  30", "mine"));
  // Slot and record number part here: the second entry points to record 3, so a later rewrite
  // through slot 2 must use the stored number.
  EXPECT_EQ(index.slot(2), (jex::IndexEntry{3, "  30"}));

  jex::DefinitionIndex settings_only(10);
  Load(f, Record("*   ", "set"));
  // This index is empty, so its end is record 0 + 1 = 1, and the save replaces the "  10" there
  // although the file holds three records.
  jex::SaveRecord(f.m(), f.file, settings_only, 1, jex::EditorMode::New, abort, jex::kShowMessage,
                 jex::NewRecordAt::IndexEnd);
  EXPECT_EQ(f.bytes().substr(0, 10), Record("*   ", "set"));
}

// After sorting, slot 1 holds "  10", which is record 2 in the file. The save at position 1 must
// therefore change the second record, leave the first alone and add no entry.
TEST(SaveRecord, OtherModesRewriteTheRecordOfTheSlot) {
  for (const jex::EditorMode mode :
       {jex::EditorMode::None, jex::EditorMode::Change, jex::EditorMode::All, jex::EditorMode::NewSaved}) {
    RecordFixture f({Record("  20"), Record("  10")});
    jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kSizedDefinitionIndex);
    jex::SortFieldIndex(index);
    std::string abort;
    Load(f, Record("  10", "chg"));
    jex::SaveRecord(f.m(), f.file, index, 1, mode, abort);
    EXPECT_EQ(f.bytes(), Record("  20") + Record("  10", "chg")) << static_cast<int>(mode);
    EXPECT_EQ(index.count(), 2);
  }
}

TEST(SaveRecord, RewriteOutsideTheTableFails) {
  RecordFixture f({Record("  10")});
  jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  std::string abort;
  Load(f, Record("  10"));
  EXPECT_THROW(jex::SaveRecord(f.m(), f.file, index, 0, jex::EditorMode::Change, abort), dos::Error);
  EXPECT_EQ(f.bytes(), Record("  10"));
}

struct LimitCase {
  const char* name;
  int records_at_start;
  jex::IndexSizing sizing;
  int adds_before_limit;  // new records saved without the message
};

// The record that reaches the limit is still written and indexed; only then come the message and
// the "Y". The sized table has 5 + 100 = 105 slots, so 99 adds stop at 104 and the next one
// reaches the limit. The fixed one goes from 3 + 96 = 99 to 100.
TEST(SaveRecord, AddLimitRecordIsWrittenAndAborts) {
  const LimitCase cases[] = {
      {"sized table, 5 records at start: the 100th new record", 5, jex::kSizedDefinitionIndex, 99},
      {"fixed table: the record that makes the count 100", 3, jex::kFixedDefinitionIndex, 96},
  };
  for (const LimitCase& c : cases) {
    RecordFixture f(jex_test::NumberedRecords(c.records_at_start), "k");
    jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, c.sizing);
    SCOPED_TRACE(c.name);
    std::string abort;
    for (int i = 0; i < c.adds_before_limit; ++i) {
      Load(f, Record(std::to_string(1000 + i)));
      jex::SaveRecord(f.m(), f.file, index, index.count() + 1, jex::EditorMode::New, abort);
    }
    EXPECT_EQ(abort, "");
    EXPECT_TRUE(f.h().tones().empty());

    Load(f, Record("last"));
    jex::SaveRecord(f.m(), f.file, index, index.count() + 1, jex::EditorMode::New, abort);
    EXPECT_EQ(abort, "Y");
    EXPECT_EQ(index.count(), index.add_limit());
    EXPECT_EQ(index.slot(index.count()).key, "last");
    // The record starts at (105 - 1) * 10 = 1040 in the sized case and at 990 in the fixed one.
    // With no length given, the comparison also proves that nothing follows it.
    EXPECT_EQ(f.bytes().substr(static_cast<size_t>(index.count() - 1) * 10), Record("last"));
    EXPECT_EQ(f.h().tones(), std::vector<std::string>{"tone 37 1"});
    EXPECT_TRUE(f.m().keyboard.exhausted()) << "the message waited for a key";
  }
}

// Unlike the record that fills the last slot, one that comes when the table is already full is
// refused: file and count stay as they were, and the abort flag is still set.
TEST(SaveRecord, AFullTableTakesNoNewRecord) {
  RecordFixture f(jex_test::NumberedRecords(100), "k");
  jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  const std::string before = f.bytes();
  std::string abort;
  Load(f, Record("new"));
  jex::SaveDefinitionRecord(f.m(), f.file, index, 101, jex::EditorMode::New, abort, jex::kShowFieldMessage);
  EXPECT_EQ(abort, "Y");
  EXPECT_EQ(index.count(), 100);
  EXPECT_EQ(f.bytes(), before);
  EXPECT_EQ(f.h().tones(), std::vector<std::string>{"tone 37 1"});
}

TEST(SaveRecord, SystemSetupsLimitMessageIsSilent) {
  RecordFixture f({}, "k");
  // With a single slot the first record already reaches the limit, so one save is enough to bring
  // up the message.
  jex::DefinitionIndex index(1);
  std::string abort;
  Load(f, Record("*   "));
  jex::SaveRecord(f.m(), f.file, index, 1, jex::EditorMode::New, abort, jex::kSetupMessage);
  EXPECT_EQ(abort, "Y");
  EXPECT_EQ(f.h().tones(), std::vector<std::string>{"tone 37 0"});
  EXPECT_EQ(f.bytes(), Record("*   "));
}

}  // namespace
