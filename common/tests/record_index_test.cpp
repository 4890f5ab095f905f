// Building the record indexes, the key search and the Shell sort.
#include "common/record_index.h"

#include "record_fixture.h"

namespace {

using jex_test::Record;
using jex_test::RecordFixture;

// Writes small record files, builds indexes over them and compares the record numbers and keys,
// slot by slot, with expected lists. The build functions fill an index in file order, and the
// sorts then reorder that same index in place. RecordNumbers and Keys flatten the entries so that
// a mismatch prints as a plain list.
std::vector<int> RecordNumbers(const jex::RecordIndex& index) {
  std::vector<int> out;
  for (const jex::IndexEntry& e : index.entries()) out.push_back(e.record_number);
  return out;
}

std::vector<std::string> Keys(const jex::RecordIndex& index) {
  std::vector<std::string> out;
  for (const jex::IndexEntry& e : index.entries()) out.push_back(e.key);
  return out;
}

// The deleted second record keeps its slot. The file is 33 bytes long, and the 3 bytes after the
// third record aren't counted as a record. The fixed table has 100 slots whatever the file holds;
// the sized one gets 3 + 100 = 103.
TEST(DefinitionIndex, HoldsEveryRecordInFileOrder) {
  RecordFixture f({Record("  30"), Record("*   ", "", 'D'), Record("  10")}, "", "  2");
  for (const auto& [sizing, capacity] : {std::pair{jex::kFixedDefinitionIndex, 100}, std::pair{jex::kSizedDefinitionIndex, 103}}) {
    const jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, sizing);
    EXPECT_EQ(index.count(), 3);
    EXPECT_EQ(index.capacity(), capacity);
    EXPECT_EQ(index.add_limit(), capacity);
    EXPECT_EQ(RecordNumbers(index), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Keys(index), (std::vector<std::string>{"  30", "*   ", "  10"}));
  }
}

TEST(DefinitionIndex, AFixedTableIndexesNoMoreThanItsSlots) {
  RecordFixture f(jex_test::NumberedRecords(103));
  const jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  EXPECT_EQ(index.count(), 100);
  EXPECT_TRUE(index.full());
  EXPECT_TRUE(index.overflowed());
}

// The index is unsorted here. Of two equal keys the lower slot wins, so "  10" gives 2, and a miss
// among three entries gives 3 + 1 = 4. Leading blanks count: "10" doesn't match "  10".
TEST(DefinitionIndex, KeySearchMissGivesCountPlus1) {
  RecordFixture f({Record("  30"), Record("  10"), Record("  10")});
  const jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  const std::pair<std::string, int> cases[] = {
      {"  30", 1}, {"  10", 2}, {"  20", 4}, {"10", 4}, {"  10xx", 2},  // cut to 4 characters
  };
  for (const auto& [key, position] : cases) EXPECT_EQ(index.find(key), position) << "'" << key << "'";

  RecordFixture empty({});
  EXPECT_EQ(jex::BuildDefinitionIndex(empty.m(), empty.file, jex::kFixedDefinitionIndex).find("  10"), 1);
}

TEST(DefinitionIndex, SlotsOutsideTheTableAreAnError) {
  RecordFixture f({Record("   1")});
  const jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
  EXPECT_EQ(index.slot(1).key, "   1");
  // Position 2 lies within the table's 100 slots but past the one entry in use, so the bound is
  // the count, not the capacity.
  for (int position : {0, -1, 2}) {
    try {
      index.slot(position);
      ADD_FAILURE() << position;
    } catch (const dos::Error& e) {
      EXPECT_EQ(e.code, 9);
    }
  }
}

// The sort isn't stable, and the lists pin the exact order among equal keys. B, B, A, A, A must
// end as records 3, 4, 5, 2, 1, where a stable sort would end in 1, 2.
TEST(ShellSort, OrdersByKeyAsTheAlgorithmExchanges) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;        // records 1, 2, ...
    std::vector<int> sorted_records;
  };
  const Case cases[] = {
      {"prompt numbers before the header keys, four digits after", {"  30", "  10", "*   ", "1000", "**  ", "  20"},
       {2, 6, 1, 3, 5, 4}},
      {"equal keys as the gap exchanges leave them", {"B", "B", "A", "A", "A"}, {3, 4, 5, 2, 1}},
      // Not the order a stable sort gives (A: 2, 4, 6 and B: 1, 3, 7).
      {"equal keys over two gaps", {"B", "A", "B", "A", "C", "A", "B"}, {4, 2, 6, 1, 3, 7, 5}},
      {"repeated prompt numbers and header keys over three gaps",
       {"  10", "*   ", "  10", "  5 ", "*   ", "  10", "  10", "  2 ", "*   "}, {1, 6, 3, 7, 8, 4, 5, 2, 9}},
      {"one entry", {"X"}, {1}},
      {"none", {}, {}},
      {"already sorted", {"1", "2", "3"}, {1, 2, 3}},
      {"character codes above 127 sort last", {"\xE9", "z", " "}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> records;
    for (const std::string& k : c.keys) records.push_back(Record(k));
    RecordFixture f(records);
    jex::DefinitionIndex index = jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex);
    jex::SortDefinitionIndex(index);
    EXPECT_EQ(RecordNumbers(index), c.sorted_records) << c.name;
    jex::SortFieldIndex(index);
    EXPECT_EQ(RecordNumbers(index), c.sorted_records) << c.name << ": sorting again changes nothing";
  }
}

// A star anywhere in the key drops a record, as "1*2 " shows, and so does the deleted flag. Three
// records remain, yet the capacity is 7, the number of records in the file.
TEST(FormFieldIndex, HoldsTheLiveFieldRecordsOnly) {
  RecordFixture f({Record("*   "), Record("**  "), Record("  20"), Record("  10", "", 'D'), Record("  30", "DEF"),
                   Record("1*2 "), Record("   5")});
  jex::FormFieldIndex index = jex::BuildFormFieldIndex(f.m(), f.file, jex::kSizedFieldIndex);
  EXPECT_EQ(index.capacity(), 7);
  jex::SortFieldIndex(index);
  EXPECT_EQ(RecordNumbers(index), (std::vector<int>{7, 3, 5}));

  // The form source generator also leaves out its work variables.
  const jex::RecordFilter not_work_variable = [](const jex::RecordFile&, const std::vector<uint8_t>& r) {
    // True keeps the record. Bytes 4 to 6 are the first data bytes behind the key, so record 5
    // with DEF is dropped.
    return std::string(r.begin() + 4, r.begin() + 7) != "DEF";
  };
  EXPECT_EQ(RecordNumbers(jex::BuildFormFieldIndex(f.m(), f.file, jex::kSizedFieldIndex, not_work_variable)),
            (std::vector<int>{3, 7}));
}

// Overflowed means that a record was left out, not that the table is filled: 30 records fit
// exactly and leave it false.
TEST(FormFieldIndex, TheReportGeneratorsTableStopsAt30) {
  RecordFixture f(jex_test::NumberedRecords(31));
  const jex::FormFieldIndex index = jex::BuildFormFieldIndex(f.m(), f.file, jex::kReportGeneratorFieldIndex);
  EXPECT_EQ(index.count(), 30);
  EXPECT_TRUE(index.overflowed());

  RecordFixture exact(jex_test::NumberedRecords(30));
  EXPECT_FALSE(jex::BuildFormFieldIndex(exact.m(), exact.file, jex::kReportGeneratorFieldIndex).overflowed());
}

}  // namespace
