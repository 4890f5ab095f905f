// Writing a new include file from the template.
#include "gen/include_template.h"

#include <string>

namespace jex::gen {

void WriteIncludeTemplate(dos::Machine& m, std::string_view name) {
  const int number = m.files.free_file();
  m.files.open(name, dos::FileMode::Output, number);
  for (std::string_view line : kIncludeTemplate) m.files.write(number, std::string(line) + "\r\n");
  m.files.close(number);
}

}  // namespace jex::gen
