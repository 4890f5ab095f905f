// The executable file LINK makes: a script whose first line starts the interpreter
// ("#!<program dir>/jexqb --linked") and whose second line names the checked source.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qbasic::run {

// The marker that starts the second line of a linked program.
inline constexpr const char* kLinkedMarker = "JEXQB-LINKED ";

// The text of a linked program file for `source` (a host path).
std::string LinkedProgramText(const std::filesystem::path& interpreter, const std::filesystem::path& source);
// The source a linked program file names, or nullopt when the file is not one.
std::optional<std::filesystem::path> LinkedProgramSource(const std::filesystem::path& host_path);

}  // namespace qbasic::run
