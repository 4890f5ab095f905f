// StepRecord: stepping in key order, both ends of the file, deleted records offered for
// restore, and the three programs' variants.
#include "common/record_stepping.h"

#include "basic/text.h"
#include "record_fixture.h"

namespace {

using jex_test::Record;
using jex_test::RecordFixture;

// Steps through a sorted index with F and B and checks the result, the position, the records
// displayed and the screen. Stepper builds the file and its index, and sorts the index so that
// slot order is key order. Its position carries over from one step to the next: StepRecord reads
// it as the starting slot and stores the new one in it, with 0 standing before slot 1. The keys
// given to the constructor answer the messages, in order.
struct Stepper {
  explicit Stepper(std::vector<std::string> records, std::string keys = "")
      : f(records, keys), index(jex::BuildDefinitionIndex(f.m(), f.file, jex::kFixedDefinitionIndex)) {
    jex::SortDefinitionIndex(index);
  }
  jex::StepResult step(char direction, const jex::StepStyle& style = jex::kDefinitionEditorStep) {
    return jex::StepRecord(f.m(), f.file, index, direction, position, style);
  }
  // Must stay declared before index: members are initialized in declaration order, and the index
  // is built from this file.
  RecordFixture f;
  jex::DefinitionIndex index;
  int position = 0;
};

TEST(StepRecord, StepsInKeyOrderAndShowsEachRecord) {
  Stepper s({Record("  20", "b"), Record("  10", "a")});
  EXPECT_EQ(s.step('F'), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 1);
  EXPECT_EQ(s.step('F'), jex::StepResult::Shown);
  EXPECT_EQ(s.step('B'), jex::StepResult::Shown);
  EXPECT_EQ(s.f.shown, (std::vector<std::string>{Record("  10", "a"), Record("  20", "b"), Record("  10", "a")}));
  EXPECT_TRUE(s.f.h().tones().empty());
}

// Start positions outside the table must end in a message too, not in a slot error: -3 lies below
// it, and 3 is what a failed key search gives for two records.
TEST(StepRecord, BothEndsShowTheirMessageAndLeavePosition0) {
  struct Case {
    const char* name;
    int records;
    int start;
    char direction;
    const char* message;
    const jex::StepStyle* style = &jex::kDefinitionEditorStep;
  };
  const Case cases[] = {
      {"F on an empty file", 0, 0, 'F', "End of file - Press any key"},
      {"B on an empty file", 0, 0, 'B', "Start of file - Press any key"},
      {"F from the last record", 2, 2, 'F', "End of file - Press any key"},
      {"B from the first record", 2, 1, 'B', "Start of file - Press any key"},
      {"B after the end of file", 2, 0, 'B', "Start of file - Press any key"},
      {"B from below the table", 2, -3, 'B', "Start of file - Press any key"},
      {"F from after a failed key search", 2, 3, 'F', "End of file - Press any key"},
      // The end margin of the field definitions editor covers the whole of a short file.
      {"B on a short file with an end margin", 1, 1, 'B', "Start of file - Press any key",
       &jex::kFieldDefinitionsStep},
      {"F on a short file with an end margin", 1, 0, 'F', "End of file - Press any key", &jex::kFieldDefinitionsStep},
  };
  for (const Case& c : cases) {
    std::vector<std::string> records;
    for (int i = 1; i <= c.records; ++i) records.push_back(Record("  " + std::to_string(i)));
    Stepper s(records, "k");
    s.position = c.start;
    // The row is filled first, so that the blanks expected later prove it was cleared and not just
    // empty from the start.
    s.f.h().m().screen.locate(25, 1);
    s.f.h().m().screen.print(std::string(79, 'x'));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.step(c.direction, *c.style), jex::StepResult::NoRecord);
    EXPECT_EQ(s.position, 0);
    EXPECT_TRUE(s.f.shown.empty());
    EXPECT_EQ(s.f.h().tones(), std::vector<std::string>{"tone 37 1"});
    EXPECT_TRUE(s.f.h().m().keyboard.exhausted()) << "waited for a key";
    EXPECT_EQ(s.f.h().text(25), std::string(80, ' ')) << "row 25 blanked, then the message erased";

    // The message stands on row 25 while the key is awaited.
    Stepper waiting(records);
    waiting.position = c.start;
    // Without a scripted key the wait throws, which leaves step before the message is erased, so
    // the text can still be read from the screen.
    EXPECT_THROW(waiting.step(c.direction, *c.style), dos::KeysExhausted);
    EXPECT_EQ(basic::LTrim(basic::RTrim(waiting.f.h().text(25))), c.message);
  }
}

// The end sets the position from 2 to 0, so the next F starts over at the first record.
TEST(StepRecord, AfterTheEndNextReadsSlot1) {
  Stepper s({Record("  10"), Record("  20")}, "k");
  s.position = 2;
  EXPECT_EQ(s.step('F'), jex::StepResult::NoRecord);
  EXPECT_EQ(s.step('F'), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 1);
  EXPECT_EQ(s.f.shown, std::vector<std::string>{Record("  10")});
}

// A declined restore returns NoRecord like the ends of the file, but the position stays on the
// deleted record, here 2, so that the next step moves on from there. Only y or Y restores; Enter
// counts as no. A restore blanks the flag in the file as well and then displays the record.
TEST(StepRecord, ADeletedRecordIsOfferedForRestore) {
  struct Case {
    const char* answer;
    jex::StepResult result;
    char flag_in_file;
    bool shown;
  };
  using jex::StepResult;
  const Case cases[] = {{"n", StepResult::NoRecord, 'D', false},
                        {"{Enter}", StepResult::NoRecord, 'D', false},
                        {"Y", StepResult::Shown, ' ', true},
                        {"y", StepResult::Shown, ' ', true}};
  for (const Case& c : cases) {
    Stepper s({Record("  10", "a"), Record("  20", "b", 'D')}, c.answer);
    s.position = 1;
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(s.step('F'), c.result);
    EXPECT_EQ(s.position, 2);
    EXPECT_EQ(s.f.bytes(), Record("  10", "a") + Record("  20", "b", c.flag_in_file));
    EXPECT_EQ(s.f.shown.size() == 1, c.shown);
    EXPECT_EQ(s.f.h().tones(), std::vector<std::string>{"tone 37 1"});
  }
}

TEST(StepRecord, RestoreQuestionOnRow25) {
  Stepper s({Record("  10", "", 'D')});
  EXPECT_THROW(s.step('F'), dos::KeysExhausted);
  // Only the right side is trimmed, because the ten leading blanks fix the column where the
  // question starts.
  EXPECT_EQ(basic::RTrim(s.f.h().text(25)), "          This record has been deleted - Do you wish to restore y/N");
}

// A blank sorts before a star, so the two header records take slots 3 and 4. This style keeps off
// the last two slots: from 2, F reports the end of the file instead of showing "*".
TEST(StepRecord, FieldEditorStopsBeforeTheHeaders) {
  Stepper s({Record("*   "), Record("**  "), Record("  10"), Record("  20")}, "k");
  s.position = 1;
  EXPECT_EQ(s.step('F', jex::kFieldDefinitionsStep), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 2);
  EXPECT_EQ(s.step('F', jex::kFieldDefinitionsStep), jex::StepResult::NoRecord);
  EXPECT_EQ(s.position, 0);
  EXPECT_EQ(s.f.shown, std::vector<std::string>{Record("  20")});
}

bool HasStar(std::string_view key) { return key.find('*') != std::string_view::npos; }

// The predicate returns true for a record to pass over. F goes from 0 past slot 1 to 2, then past
// 3 to 4. B returns to 2, and from there finds only the starred slot 1, which counts as the start
// of the file.
TEST(StepRecord, SkipPredicateStepsOverRecords) {
  const jex::StepStyle style{0, false, jex::kShowMessage, HasStar};
  // In key order: "*", "1", "1*", "2".
  Stepper s({Record("2"), Record("1*"), Record("*"), Record("1")}, "kk");
  EXPECT_EQ(s.step('F', style), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 2);
  EXPECT_EQ(s.step('F', style), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 4);
  EXPECT_EQ(s.step('B', style), jex::StepResult::Shown);
  EXPECT_EQ(s.position, 2);
  EXPECT_EQ(s.step('B', style), jex::StepResult::NoRecord);
  EXPECT_EQ(s.position, 0);
  s.position = 2;
  // Entry 3 counted from zero is slot 4. Only the index key changes, not the record in the file,
  // so the skip must be decided by the index key. Slots 3 and 4 are now both passed over, and F
  // runs into the end.
  s.index.entries()[3].key = "2*  ";
  EXPECT_EQ(s.step('F', style), jex::StepResult::NoRecord);
  EXPECT_EQ(s.position, 0);
  EXPECT_EQ(s.f.shown, (std::vector<std::string>{Record("1"), Record("2"), Record("1")}));
  EXPECT_TRUE(s.f.h().m().keyboard.exhausted()) << "one key for each end message";
}

// An empty file brings up the end message on the first F. Both rows are filled beforehand, and
// columns 1 to 10 show what each style clears: system setup leaves row 25 standing, the field
// definitions editor row 23.
TEST(StepRecord, TheVariantsDifferInRow25AndTheTone) {
  struct Case {
    const char* name;
    jex::StepStyle style;
    bool row25_blanked;  // outside the message's own columns
    bool row23_blanked;
    const char* tone;
  };
  const Case cases[] = {
      {"report and inquiry definitions editors", jex::kDefinitionEditorStep, true, true, "tone 37 1"},
      {"field definitions editor", jex::kFieldDefinitionsStep, true, false, "tone 37 1"},
      {"system setup", jex::kSetupStep, false, true, "tone 37 0"},
  };
  for (const Case& c : cases) {
    Stepper s({}, "k");
    for (int row : {23, 25}) {
      s.f.h().m().screen.locate(row, 1);
      s.f.h().m().screen.print(std::string(79, 'x'));
    }
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.step('F', c.style), jex::StepResult::NoRecord);
    EXPECT_EQ(s.f.h().text(25, 1, 10), std::string(10, c.row25_blanked ? ' ' : 'x'));
    EXPECT_EQ(s.f.h().text(23, 1, 10), std::string(10, c.row23_blanked ? ' ' : 'x'));
    EXPECT_EQ(s.f.h().tones(), std::vector<std::string>{c.tone});
  }
}

}  // namespace
