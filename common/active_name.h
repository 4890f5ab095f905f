// The active data base name in the 16-byte mailbox: eight 16-bit words, one character each.
#pragma once

#include <string>
#include <string_view>

#include "dos/machine.h"

namespace jex {

// The name in the mailbox: every word that is not 0 gives one character (zero words are
// skipped wherever they stand). A word whose high byte is not 0 is no character code and
// is skipped too. Trailing blanks are dropped. Anything may write the mailbox: a name that
// fails the data base name check (IsDatabaseName: "../x", "C:\x", "JEXS") counts as an
// empty mailbox, "".
std::string ReadActiveName(dos::Machine& m);

// Stores the name without trailing blanks, at most 8 characters, one per word (high byte 0);
// the words behind it are 0. An empty or all-blank name clears the mailbox.
void WriteActiveName(dos::Machine& m, std::string_view name);

}  // namespace jex
