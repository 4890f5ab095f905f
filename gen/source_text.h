// Small text rules of generated QuickBASIC source that every source generator uses: the
// comment padding, a field's QuickBASIC type, text put into a string literal or a comment,
// and the sink the generated lines go to.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/records/form_records.h"

namespace jex::gen {

// Where a generator's lines go (its line writer: shown, written, counted).
using LineSink = std::function<void(const std::string&)>;

// The line without trailing blanks, padded with blanks to 45 characters, then "'" and the
// comment unchanged, so the apostrophe stands in column 46. `line` is replaced by the
// result as well. A line of 45 characters or more gets its "'" right after it.
std::string PadWithComment(std::string& line, std::string_view comment);

// Text for a comment: a CR, LF or Ctrl-Z, which would end the line or the source where
// it stands, becomes a blank.
std::string CommentText(std::string_view text);

// The QuickBASIC type of a field: "STRING" for type "L"; for "N" with decimals "0 ",
// "INTEGER" (or "LONG" when the length is over 4); other "N" fields "SINGLE" (or "DOUBLE"
// when length + decimals is over 6).
std::string FieldTypeName(const FieldDefinitionRecord& field);

// Text for the inside of a string literal: every double quote becomes " + CHR$(34) + ",
// so the literal stays valid and the program shows the text as typed; a CR, LF or Ctrl-Z
// is written the same way with its own code.
std::string LiteralText(std::string_view text);

}  // namespace jex::gen
