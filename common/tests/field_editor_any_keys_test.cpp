// The field editor under long runs of arbitrary keys: it never writes outside its field,
// a text field keeps its width, and every run ends with the ending key.
#include "field_edit_run.h"
#include "testing/random_keys.h"

namespace {

// In this order: the seeded stream picks from it by position.
const std::vector<std::string> kKeys = {"a",      "7",       "-",      ".",     "0",     "{Esc}", "{Bksp}",
                                        "{Left}", "{Right}", "{Home}", "{End}", "{Del}", "{Ins}", "{F1}",
                                        "{F2}",   "{F5}",    "{Tab}",  "{#200}", "5",    "9"};

struct Shape {
  const char* name;
  jex::FieldSpec field;
  int col;  // first column
};

TEST(FieldEditAnyKeys, StaysInsideItsFieldWhateverIsTyped) {
  const Shape shapes[] = {
      {"text width 1", {1}, 10},
      {"text width 8", {8}, 10},
      {"text to column 80", {6}, 75},
      {"numeric 2.0 in 4", {4, "N", 2, 0, "###"}, 10},
      {"numeric 5.2 in 9", {9, "N", 5, 2, "###"}, 10},
      {"numeric wider than its field", {3, "N", 6, 3, "###"}, 10},
      {"numeric to column 80", {4, "N", 2, 1, "###"}, 77},
      {"numeric without digits", {2, "N", 0, 0, ""}, 10},
  };
  const jex::FieldEditCopy* copies[] = {&jex::kReportEditorCopy, &jex::kSetupCopy, &jex::kFieldDefinitionsCopy};
  jex_test::RandomKeys random(20240611, kKeys);
  for (const Shape& shape : shapes) {
    for (const jex::FieldEditCopy* copy : copies) {
      for (int run = 0; run < 40; ++run) {
        const int length = 1 + static_cast<int>(random.Next() % 30);
        std::string keys = random.Script(length) + "{Enter}";

        jex_test::Harness h(keys);
        for (int row = 4; row <= 6; ++row)
          for (int col = 1; col <= 80; ++col) h.m().screen.put(row, col, '.', 7);
        h.m().screen.locate(5, shape.col);
        jex::FieldEditContext context;
        context.LiveListFlag = "y";
        std::string value = "12";
        const jex::FieldEditResult r = jex::FieldEdit(h.m(), context, *copy, value, shape.field);

        SCOPED_TRACE(std::string(shape.name) + " keys " + keys);
        EXPECT_EQ(r.exit, jex::FieldExit::Enter);
        EXPECT_TRUE(h.m().keyboard.exhausted());
        if (shape.field.type == "L") {
          EXPECT_EQ(r.text.size(), static_cast<size_t>(shape.field.width));
          if (copy->program_routines) {
            EXPECT_EQ(context.LiveListText.size(), 50u);
          }
        }
        const int last = shape.col + shape.field.width - 1;
        for (int col = 1; col <= 80; ++col) {
          EXPECT_EQ(h.ch(4, col), '.');
          EXPECT_EQ(h.ch(6, col), '.');
          if (col < shape.col || col > last) {
            EXPECT_EQ(h.ch(5, col), '.') << "column " << col;
          }
        }
      }
    }
  }
}

}  // namespace
