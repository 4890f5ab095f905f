// Holding the definition file a program writes while it runs: a second copy of the suite
// started in the same directory would otherwise append at its own stale count and write
// over the first one's records. Every program that writes a definition file (system setup,
// the form header and field definitions editors, the report and inquiry editors) calls
// HoldDefinitionFile once the file is open.
#pragma once

#include <string>
#include <string_view>

#include "common/message_line.h"
#include "dos/machine.h"

namespace jex {

// "<file> is in use by another program - Press any key".
std::string FileInUseMessage(std::string_view file);

// Takes the machine's lock on `file` (the DOS name the program opened) for as long as the
// program runs: true. When another program holds it: the error tone and FileInUseMessage
// on row 25 (as `line` says), waiting for a key; false, and the caller goes back where it
// came from without writing.
bool HoldDefinitionFile(dos::Machine& m, std::string_view file, const MessageLine& line = kShowMessage);

}  // namespace jex
