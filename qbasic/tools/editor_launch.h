// Opening a file in the user's editor for the QB / QBASIC stand-ins.
#pragma once

#include <filesystem>
#include <string>

namespace dos {
class Machine;
}

namespace qbasic::tools {

// $VISUAL, else $EDITOR, else vi, on `file`, waiting until it ends; a headless machine
// records "edit FILE" instead. Returns the editor's exit status (127 when it cannot start,
// after saying so on the screen).
int EditFile(dos::Machine& m, const std::filesystem::path& file);

// The editor command: $VISUAL, else $EDITOR, else vi.
std::string EditorCommand();

// The editor itself: EditorCommand()'s words, then the file; waits for it and returns its
// exit status, 127 when it cannot start (and then `started`, if given, is false).
int StartEditor(const std::filesystem::path& file, bool* started = nullptr);

}  // namespace qbasic::tools
