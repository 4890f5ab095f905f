// The framed comment block at the top of every generated program (lines of 50 characters,
// then an empty line). The variants differ in the title lines and the definition-file line.
#pragma once

#include <string>

#include "common/records/form_records.h"
#include "gen/source_text.h"

namespace jex::gen {

enum class SourceHeaderKind { Form, Report, Inquiry };

struct SourceHeaderInput {
  SourceHeaderKind kind = SourceHeaderKind::Form;
  std::string db;                      // the data base name in upper case
  FormHeaderRecord header;             // the form's titles (form variant) and author
  FormStampRecord stamp;               // created and changed stamps of the form
  std::string definition_title;        // report and inquiry variants: the definition's title
  std::string date;                    // now, "mm-dd-yyyy"
  std::string time;                    // now, "hh:mm:ss"
};

void WriteSourceHeader(const SourceHeaderInput& input, const LineSink& write);

}  // namespace jex::gen
