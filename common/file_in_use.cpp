// The lock a definition editor holds on its file, and the message when another has it.
#include "common/file_in_use.h"

namespace jex {

std::string FileInUseMessage(std::string_view file) {
  return std::string(file) + " is in use by another program - Press any key";
}

bool HoldDefinitionFile(dos::Machine& m, std::string_view file, const MessageLine& line) {
  if (m.locks.lock(file)) return true;
  ShowMessage(m, FileInUseMessage(file), MessageMode::Tone, line);
  return false;
}

}  // namespace jex
