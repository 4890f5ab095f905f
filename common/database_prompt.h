// The data base name prompt's loop, shared by the field definitions editor and the report
// and inquiry definitions editors: the prompt text with the name so far, the 8-character
// field, "?" for the program's listing, and the suite's name check.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "common/message_line.h"
#include "dos/machine.h"

namespace jex {

struct DatabasePromptPlace {
  int row;
  int text_column;        // where the prompt text starts
  std::string_view text;  // followed by the name so far
  int field_column;       // where the name is edited
};

// Asks until the answer (trailing blanks removed) is blank or passes IsDatabaseName, and
// returns it. "?" runs `listing` when there is one and asks again with a blank field; a
// refused name sounds the error tone with DatabaseNameMessage on `line`.
std::string AskDatabaseNameAt(dos::Machine& m, FieldEditContext& context, const FieldEditCopy& copy,
                              const DatabasePromptPlace& place, std::string field,
                              const std::function<void()>& listing, const MessageLine& line);

}  // namespace jex
