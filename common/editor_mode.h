// What a definition editor is doing with its current record: the editors' mode, which
// also decides whether saving appends or rewrites.
#pragma once

namespace jex {

enum class EditorMode {
  None,       // no record in hand yet
  New,        // a new record, appended when saved
  NewSaved,   // a new record after its first save; it is rewritten from then on
  Change,     // one field of a stored record, chosen at the command line
  All,        // all fields of a stored record in turn
};

}  // namespace jex
