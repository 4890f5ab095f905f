// DOS names over host files: every component found without regard to case, drive letters
// dropped, "\" and "/" both separators, relative names taken from the machine's own
// current directory. Directory search with packed DOS date and time.
#include "dos/filesystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <optional>

#include "dos/ascii_case.h"
#include "dos/error.h"

namespace fs = std::filesystem;

namespace dos {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperLetters(a) == UpperLetters(b);
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// An absolute path without "." or ".." parts and without a trailing separator.
fs::path Normal(const fs::path& p) {
  fs::path n = fs::absolute(p).lexically_normal();
  if (!n.has_filename() && n != n.root_path()) n = n.parent_path();
  return n;
}

// A DOS name taken apart: absolute or not, the directory components and the last one.
struct DosName {
  bool absolute = false;
  std::vector<std::string> dirs;
  std::string last;  // empty when the name ends in a separator (or is only a drive)
};

DosName Parse(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) throw Error(kBadFileName);
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    // Only drive C: is there; A: and B: are drives with no disk, the others do not exist.
    const char drive = UpperLetter(name[0]);
    if (drive == 'A' || drive == 'B') throw Error(kDeviceUnavailable);
    if (drive != 'C') throw Error(kPathNotFound);
    name.remove_prefix(2);
  }
  // A colon anywhere else is no part of a DOS name (devices are found before this).
  if (name.find(':') != std::string_view::npos) throw Error(kBadFileName);
  DosName out;
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      if (i == 0 && i < name.size()) out.absolute = true;
      parts.push_back(part);
      part.clear();
    } else {
      part += name[i];
    }
  }
  out.last = parts.back();
  parts.pop_back();
  for (auto& p : parts)
    if (!p.empty()) out.dirs.push_back(p);
  for (auto& d : out.dirs)
    if (HasWildcard(d)) throw Error(kBadFileName);
  return out;
}

// The entry of `dir` called `name`, compared without regard to case; the exact spelling wins,
// then the first in name order.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / name, ec))) return name;
  std::optional<std::string> best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameName(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The directory above `dir`; at the drive's root (or the host's) it stays there.
fs::path Up(const fs::path& dir, const fs::path& root) {
  return dir == root || dir == dir.root_path() ? dir : dir.parent_path();
}

// The host directory that holds a parsed name's last component; Error(kPathNotFound) when missing.
// `root` is the host directory of drive C:'s root.
fs::path ResolveDirs(const DosName& n, const fs::path& cwd, const fs::path& root) {
  fs::path base = n.absolute ? root : cwd;
  for (const auto& d : n.dirs) {
    if (d == ".") continue;
    if (d == "..") {
      base = Up(base, root);
      continue;
    }
    auto found = FindEntry(base, d);
    if (!found || !IsDir(base / *found)) throw Error(kPathNotFound);
    base /= *found;
  }
  return base;
}

fs::path ResolveLast(const fs::path& dir, const std::string& last, const fs::path& root) {
  if (last.empty() || last == ".") return dir;
  if (last == "..") return Up(dir, root);
  auto found = FindEntry(dir, last);
  return dir / (found ? *found : last);
}

DirEntry MakeEntry(const fs::path& p, std::string name) {
  DirEntry e;
  e.name = std::move(name);
  struct stat st {};
  if (::stat(p.c_str(), &st) == 0) {
    e.directory = S_ISDIR(st.st_mode);
    e.size = e.directory ? 0 : static_cast<uint32_t>(std::min<long long>(st.st_size, UINT32_MAX));
    std::tm tm {};
    time_t t = st.st_mtime;
    if (localtime_r(&t, &tm)) {
      e.date = PackDosDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
      e.time = PackDosTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
  }
  return e;
}

}  // namespace

uint16_t PackDosDate(int year, int month, int day) {
  // DOS dates run from 1980 to 2107; other years are held at the ends of that range.
  if (year < 1980) return (0 << 9) | (1 << 5) | 1;
  if (year > 2107) return (127 << 9) | (12 << 5) | 31;
  return static_cast<uint16_t>(((year - 1980) << 9) | ((month & 15) << 5) | (day & 31));
}

uint16_t PackDosTime(int hour, int minute, int second) {
  return static_cast<uint16_t>(((hour & 31) << 11) | ((minute & 63) << 5) | ((second / 2) & 31));
}

FileSystem::FileSystem(fs::path cwd) : cwd_(Normal(cwd)), program_dir_(cwd_), drive_root_("/") {}

void FileSystem::set_drive_root(const fs::path& root) { drive_root_ = Normal(root); }

fs::path FileSystem::resolve(std::string_view dos_name) const {
  // The suite names its own programs by the program directory's host path (when the
  // settings leave it blank): that path is found wherever drive C: is.
  const std::string home = program_dir_.string();
  if (!home.empty() && dos_name.size() > home.size() && dos_name.substr(0, home.size()) == home &&
      dos_name[home.size()] == '/' && drive_root_ != "/") {
    const DosName rest = Parse(dos_name.substr(home.size()));
    DosName inside = rest;
    inside.absolute = false;
    if (HasWildcard(inside.last)) throw Error(kBadFileName);
    return ResolveLast(ResolveDirs(inside, program_dir_, program_dir_), inside.last, program_dir_);
  }
  DosName n = Parse(dos_name);
  if (HasWildcard(n.last)) throw Error(kBadFileName);
  return ResolveLast(ResolveDirs(n, cwd_, drive_root_), n.last, drive_root_);
}

bool FileSystem::exists(std::string_view dos_name) const {
  try {
    return IsFile(resolve(dos_name));
  } catch (const Error&) {
    return false;
  }
}

bool FileSystem::is_directory(std::string_view dos_name) const {
  try {
    return IsDir(resolve(dos_name));
  } catch (const Error&) {
    return false;
  }
}

void FileSystem::remove(std::string_view dos_name) {
  // KILL takes wildcards in the file name.
  std::vector<fs::path> victims;
  DosName n = Parse(dos_name);
  if (HasWildcard(n.last)) {
    fs::path dir = ResolveDirs(n, cwd_, drive_root_);
    for (const auto& e : find(dos_name)) victims.push_back(dir / e.name);
  } else {
    fs::path p = ResolveLast(ResolveDirs(n, cwd_, drive_root_), n.last, drive_root_);
    if (IsFile(p)) victims.push_back(p);
  }
  if (victims.empty()) throw Error(kFileNotFound);
  for (const auto& p : victims) {
    std::error_code ec;
    if (!fs::remove(p, ec) || ec) throw Error(kPathFileAccessError);
  }
}

void FileSystem::rename(std::string_view from, std::string_view to) {
  fs::path src = resolve(from);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(src, ec))) throw Error(kFileNotFound);
  DosName n = Parse(to);
  if (n.last.empty() || HasWildcard(n.last) || n.last == "." || n.last == "..") throw Error(kBadFileName);
  fs::path dir = ResolveDirs(n, cwd_, drive_root_);
  auto existing = FindEntry(dir, n.last);
  // A new name that differs only in case names the same file: that is a change of spelling.
  if (existing && !fs::equivalent(dir / *existing, src, ec)) throw Error(kFileAlreadyExists);
  fs::rename(src, dir / n.last, ec);
  if (ec) throw Error(kPathFileAccessError);
}

void FileSystem::replace(std::string_view from, std::string_view to) {
  fs::path src = resolve(from);
  std::error_code ec;
  if (!IsFile(src)) throw Error(kFileNotFound);
  fs::path dst = resolve(to);
  if (IsDir(dst)) throw Error(kPathFileAccessError);
  fs::rename(src, dst, ec);
  if (ec) throw Error(kPathFileAccessError);
}

std::vector<DirEntry> FileSystem::find(std::string_view pattern, bool directories) const {
  DosName n = Parse(pattern);
  if (n.last.empty()) throw Error(kBadFileName);
  fs::path dir = ResolveDirs(n, cwd_, drive_root_);
  if (!IsDir(dir)) throw Error(kPathNotFound);
  std::vector<DirEntry> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Host names starting with a dot cannot be DOS names; they stay out of listings.
    if (name.empty() || name[0] == '.' || !MatchDosPattern(n.last, name)) continue;
    bool is_dir = IsDir(it->path());
    if (is_dir ? !directories : !IsFile(it->path())) continue;
    out.push_back(MakeEntry(it->path(), name));
  }
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
    std::string ua = UpperLetters(a.name), ub = UpperLetters(b.name);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return out;
}

void FileSystem::chdir(std::string_view dos_name) {
  fs::path p = resolve(dos_name);
  if (!IsDir(p)) throw Error(kPathNotFound);
  cwd_ = Normal(p);
}

std::string FileSystem::dos_cwd() const { return dos_form(cwd_); }

std::string FileSystem::dos_form(const fs::path& host) const {
  fs::path p = host.is_absolute() ? host.lexically_normal() : (cwd_ / host).lexically_normal();
  // Below the drive's root, the path from there; elsewhere (a host directory outside the
  // drive) the path from the host's root.
  fs::path inside = p.lexically_relative(drive_root_);
  if (inside.empty() || *inside.begin() == "..") inside = p.relative_path();
  if (inside == ".") inside.clear();
  std::string out = "C:";
  for (const auto& part : inside) {
    std::string s = part.string();
    if (s.empty()) continue;
    out += '\\';
    out += UpperLetters(s);
  }
  if (out == "C:") out += '\\';
  return out;
}

}  // namespace dos
