// The reserved names and the generators' check of their output file names.
#include "common/reserved_name.h"

#include <algorithm>

#include "dos/ascii_case.h"

namespace jex {
namespace {

constexpr std::string_view kReserved[] = {
    // The DOS devices.
    "CON", "PRN", "AUX", "NUL", "CLOCK$", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2", "LPT3",
    // The suite's own files: settings, printer codes, the listing, the skeletons.
    "JEXS", "PRINTER", "JEX", "MAINT", "PRINT", "INQ",
    // The suite's programs, the command interpreter, the interpreter and the player.
    "JEXM", "JEX0", "JEX1", "JEX2", "JEX3", "JEX4", "JEX5", "JEX6", "JEX7", "JEX8", "JEX9",
    "JEXSH", "JEXQB", "JEXPLAY"};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return dos::UpperLetter(x) == dos::UpperLetter(y); });
}

}  // namespace

bool IsReservedName(std::string_view name) {
  const size_t dir = name.find_last_of("\\/:");
  const std::string_view file = dir == std::string_view::npos ? name : name.substr(dir + 1);
  const std::string_view stem = file.substr(0, file.find('.'));
  return std::any_of(std::begin(kReserved), std::end(kReserved), [&](std::string_view r) { return SameName(stem, r); });
}

std::optional<std::string> OutputNamesProblem(std::span<const std::string> outputs,
                                              std::span<const std::string> kept) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::string& out = outputs[i];
    if (IsReservedName(out)) return out + " is the name of a device or of a file of the suite.";
    for (size_t j = 0; j < i; ++j)
      if (SameName(out, outputs[j])) return "Two of the new files would both be named " + out + ".";
    for (const std::string& k : kept)
      if (SameName(out, k)) return out + " would overwrite another file of the data base.";
  }
  return std::nullopt;
}

}  // namespace jex
