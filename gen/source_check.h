// The check of a generator's new source before it takes the old one's place: the
// compiler's front end (parse and resolve, as the BC stand-in checks a program) run on
// the temporary source. A source that fails is shown in an error box, kept beside the old
// one under another name, and none of the run's outputs replaces its old file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos/machine.h"
#include "gen/output_set.h"

namespace jex::gen {

// The first error the check found.
struct SourceError {
  uint32_t line = 0;     // 1-based line of the source
  std::string message;   // the compiler's wording, e.g. "Label not defined"
  std::string text;      // the source line, without its line end
};

// Reads the file `name` and checks it; nothing when it is a sound program.
std::optional<SourceError> CheckSourceFile(dos::Machine& m, std::string_view name);

// The three lines of the error box: the line and the error, the line's text, and where the
// rejected source is kept. Each at most 66 characters.
struct RejectedSourceBox {
  std::string line1, line2, line3;
};
RejectedSourceBox RejectedSourceLines(const SourceError& error, std::string_view kept_as);

struct CheckedSource {
  std::string name;     // the output, e.g. "PHONE.Q&Z"
  std::string kept_as;  // where a rejected source is kept, e.g. "PHONE.ERR"
};

// Closes the outputs and checks the temporary source. A sound source: every output is
// committed, true. Otherwise the " JEX - SKL Error " box names the first error (with the
// error tone; a key closes it), the source is kept as `kept_as`, the other temporaries
// are removed and the old outputs stay; false.
bool CommitCheckedSource(dos::Machine& m, OutputSet& outputs, const CheckedSource& source, int16_t& highlight);

}  // namespace jex::gen
