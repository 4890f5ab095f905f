// Linked program files: writing their text and reading back the source they name.
#include "qbasic/run/linked_program.h"

#include <fstream>

namespace qbasic::run {

std::string LinkedProgramText(const std::filesystem::path& interpreter, const std::filesystem::path& source) {
  return "#!" + interpreter.string() + " --linked\n" + kLinkedMarker + source.string() + "\n";
}

std::optional<std::filesystem::path> LinkedProgramSource(const std::filesystem::path& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string first, second;
  if (!std::getline(in, first) || first.rfind("#!", 0) != 0) return std::nullopt;
  if (!std::getline(in, second) || second.rfind(kLinkedMarker, 0) != 0) return std::nullopt;
  std::string path = second.substr(std::string(kLinkedMarker).size());
  while (!path.empty() && (path.back() == '\r' || path.back() == ' ')) path.pop_back();
  if (path.empty()) return std::nullopt;
  return std::filesystem::path(path);
}

}  // namespace qbasic::run
