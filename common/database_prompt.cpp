// The data base name prompt's loop.
#include "common/database_prompt.h"

#include "basic/text.h"
#include "common/database_name.h"
#include "common/print_at.h"

namespace jex {

// Keeps the field at exactly 8 characters between rounds but tests and returns the trimmed copy,
// so "" tells the caller that the field was left blank.
std::string AskDatabaseNameAt(dos::Machine& m, FieldEditContext& context, const FieldEditCopy& copy,
                              const DatabasePromptPlace& place, std::string field,
                              const std::function<void()>& listing, const MessageLine& line) {
  dos::Screen& screen = m.screen;
  field = basic::FixedWidth(field, 8);
  for (;;) {
    PrintAt(screen, place.row, place.text_column, std::string(place.text) + basic::RTrim(field));
    screen.locate(place.row, place.field_column);
    const FieldEditResult result = FieldEdit(m, context, copy, field, FieldSpec{8, "L", 0, 0, ""});
    field = basic::FixedWidth(result.text, 8);
    const std::string name = basic::RTrim(field);
    // Without a listing, "?" falls through to the name check and is refused like any other
    // punctuation.
    if (name == "?" && listing) {
      listing();
      field = std::string(8, ' ');
      continue;
    }
    if (name.empty() || IsDatabaseName(name)) return name;
    // The field is not cleared here, so the refused name comes back for correction.
    ShowMessage(m, DatabaseNameMessage(name), MessageMode::Tone, line);
  }
}

}  // namespace jex
