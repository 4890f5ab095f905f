// The data base name prompt of the report and inquiry definitions editors, started when the
// mailbox holds no name: " Enter Data Base Name? " at row 7 with its help box, and in the
// report editor "?" for the listing of the form definition files that the command
// interpreter's "dir *.use > jex.dir" writes.
#pragma once

#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "dos/machine.h"

namespace jex::definition_editor {

// The listing entry of a line of "jex.dir": the name before its first ".", padded with
// blanks to 8 and one more, columns 25-32 (the date) and 34-38 (the time) of the line;
// "" for a line that names no file with the extension USE or that names the directory.
std::string FormFileEntry(std::string_view line);

// Closes all files, runs "dir *.use > jex.dir" through the command interpreter and lists
// the kept lines below a rule on row 8: three columns of six (from columns 3, 29 and 55),
// with "More files? (Y/N) " after every 18. "jex.dir" stays in place.
void ListFormFilesFromDirectory(dos::Machine& m);

struct DatabasePromptStyle {
  const FieldEditCopy& copy;
  bool listing;  // "?" lists the form definition files
};

// Asks until a name passes the suite's name check (returned) or the answer is blank ("").
// A name refused by the check sounds the error tone with the message on row 25.
std::string AskDefinitionDatabase(dos::Machine& m, FieldEditContext& context, const DatabasePromptStyle& style);

}  // namespace jex::definition_editor
