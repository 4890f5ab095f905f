// The host process's environment, handed to programs on the terminal machine, and the
// directory it names as drive C:.
#include <unistd.h>

#include <cstdlib>

#include "dos/host_services.h"

extern char** environ;

namespace dos {

std::vector<std::string> HostEnvironment() {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) out.emplace_back(*e);
  return out;
}

std::filesystem::path HostDriveRoot() {
  const char* named = std::getenv("JEXFORGE_DRIVE_C");
  std::error_code ec;
  if (named && *named && std::filesystem::is_directory(named, ec)) return std::filesystem::absolute(named, ec);
  return "/";
}

}  // namespace dos
