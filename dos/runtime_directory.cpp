// The suite's runtime directory ($XDG_RUNTIME_DIR/jexforge, else /tmp/jexforge-<uid>): where
// the mailboxes and the screens handed over between programs live, used only when it is the
// user's own.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "dos/host_services.h"

namespace dos {

std::filesystem::path RuntimeDirectory() {
  // A runtime directory that is named but not there (a session without one) is passed by.
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (xdg && xdg[0] == '/' && std::filesystem::is_directory(xdg, ec))
    return std::filesystem::path(xdg) / "jexforge";
  return "/tmp/jexforge-" + std::to_string(getuid());
}

bool EnsureRuntimeDirectory(const std::filesystem::path& dir) {
  ::mkdir(dir.c_str(), 0700);
  return RuntimeDirectoryProblem(dir).empty() && std::filesystem::is_directory(dir);
}

std::string RuntimeDirectoryProblem(const std::filesystem::path& dir) {
  struct stat st {};
  // Someone else's directory (or a link planted in /tmp) is not used.
  if (::lstat(dir.c_str(), &st) != 0) return "";
  const std::string where = "The mailbox directory " + dir.string();
  if (!S_ISDIR(st.st_mode)) return where + " is not a directory of yours.";
  if (st.st_uid != getuid()) return where + " belongs to another user.";
  if ((st.st_mode & 0077) != 0) return where + " can be changed by other users.";
  return "";
}

bool IsHandOverScreenFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::string prefix = "screen-";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  const std::filesystem::path dir = RuntimeDirectory();
  if (file.parent_path() != dir || !RuntimeDirectoryProblem(dir).empty()) return false;
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid();
}

}  // namespace dos
