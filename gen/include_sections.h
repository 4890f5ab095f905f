// The sections of the user's include file that the source generators merge into their
// programs: which lines are labels (each generator's known labels stand beside the
// include template) and the merge of the section under one label.
#pragma once

#include <string>
#include <string_view>

#include "dos/machine.h"
#include "gen/include_template.h"
#include "gen/source_text.h"

namespace jex::gen {

struct IncludeFile {
  std::string name;               // e.g. "PHONE.INC"
  int file_number = 0;            // the number it is opened under
  std::string_view known_labels;  // kFormKnownLabels or kReportKnownLabels
};

// A line of an include file with its comment cut off: cut before the first apostrophe
// that stands outside a string literal at a position after the first; a line that begins
// with an apostrophe stays whole.
std::string CutIncludeComment(std::string_view line);

// True when the cut line, upper-cased without trailing blanks, is a whole known label or
// "FIELD" + digits + ":" (a field section): such a line begins a section or ends one.
bool IsIncludeLabel(std::string_view upper_line, std::string_view known_labels);

// Closes the include file, opens it again for reading and copies the first section under
// `label` (upper case with its colon, e.g. "BEFORESCREEN:") to `write`: the lines after
// the label line up to the next label line or the end, comments cut, blank lines dropped.
// A missing include file raises dos::Error(dos::kFileNotFound).
void MergeIncludeSection(dos::Machine& m, const IncludeFile& include, std::string_view label,
                         const LineSink& write);

}  // namespace jex::gen
