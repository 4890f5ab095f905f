// The machine: binds the back-end's services next to the screen, file system and files.
#include "dos/machine.h"

#include <stdexcept>

#include "dos/ascii_case.h"

namespace dos {

namespace {

// Checks before the reference is bound; an empty pointer stops construction with an exception
// instead of being dereferenced.
template <typename T>
T& Need(const std::unique_ptr<T>& p) {
  if (!p) throw std::invalid_argument("machine built without one of its services");
  return *p;
}

}  // namespace

// The references point into owned_, so it must be declared ahead of them in the class: members
// initialize in declaration order, whatever this list says.
Machine::Machine(Services services, std::filesystem::path cwd, std::filesystem::path program_dir)
    : owned_(std::move(services)),
      fs(std::move(cwd)),
      files(fs),
      locks(fs),
      keyboard(Need(owned_.keyboard)),
      clock(Need(owned_.clock)),
      speaker(Need(owned_.speaker)),
      mailbox(Need(owned_.mailbox)),
      launcher(Need(owned_.launcher)),
      printer(Need(owned_.printer)),
      bios(clock, keyboard, screen, mailbox) {
  if (!program_dir.empty()) fs.set_program_dir(std::move(program_dir));
}

Machine::~Machine() { files.close_all(); }

// The first entry with the name wins, compared without regard to case. "A=b=c" yields "b=c"; a
// missing name and an empty value both give "".
std::string Machine::environment_value(std::string_view name) const {
  for (const std::string& e : environment) {
    size_t eq = e.find('=');
    if (eq == std::string::npos || eq != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < eq && same; ++i) same = UpperLetter(e[i]) == UpperLetter(name[i]);
    if (same) return e.substr(eq + 1);
  }
  return {};
}

}  // namespace dos
