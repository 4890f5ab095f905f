// The data base name check shared by every name prompt and the mailbox reader.
#include "common/database_name.h"

#include <algorithm>

#include "common/reserved_name.h"

namespace jex {

bool IsLettersOrDigits(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

bool IsDatabaseName(std::string_view name) { return IsLettersOrDigits(name) && !IsReservedName(name); }

std::string DatabaseNameMessage(std::string_view name) {
  if (IsLettersOrDigits(name) && IsReservedName(name))
    return std::string(name) + " is reserved for a device or a file of the suite - Press any key";
  return std::string(kBadDatabaseNameMessage);
}

}  // namespace jex
