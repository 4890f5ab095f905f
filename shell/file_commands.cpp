// The file commands: REN/RENAME, DEL/ERASE, TYPE and COPY, on DOS names resolved without
// regard to case. Their messages go where the command's output goes, so "> NUL" hides them.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "dos/error.h"
#include "shell/internal_commands.h"
#include "shell/line_parse.h"
#include "shell/messages.h"
#include "shell/program_search.h"
#include "shell/session.h"
#include "shell/wildcard_name.h"

namespace fs = std::filesystem;

namespace jex::shell {

namespace {

// The file names of the arguments (switches left out); when there are fewer than `needed`,
// "Required parameter missing" and false.
bool Names(CommandContext& c, size_t needed, std::vector<std::string>& names) {
  for (std::string& a : SplitArguments(c.args))
    if (!IsSwitch(a)) names.push_back(std::move(a));
  if (names.size() >= needed) return true;
  c.out.line(msg::kRequiredParameter);
  return false;
}

bool ReadHostFile(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteHostFile(const fs::path& file, std::string_view bytes, bool append) {
  std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The host directory a file name's directory part names ("" and "C:" are the current one).
fs::path DirectoryOf(const dos::FileSystem& dfs, const std::string& directory) {
  if (directory.empty() || (directory.size() == 2 && directory[1] == ':')) return dfs.cwd();
  return dfs.resolve(directory);
}

std::string_view FileError(int code) {
  switch (code) {
    case 53:
    case 64:
      return msg::kFileNotFound;
    case 76:
      return msg::kPathNotFound;
    default:
      return msg::kAccessDenied;
  }
}

std::string CopiedLine(int files) {
  char line[40];
  std::snprintf(line, sizeof line, "%9d file(s) copied", files);
  return line;
}

}  // namespace

void TypeCommand(CommandContext& c) {
  std::vector<std::string> names;
  if (!Names(c, 1, names)) return;
  const std::string& name = names[0];
  std::string bytes;
  if (HasWildcard(name) || !c.m.fs.exists(name) || !ReadHostFile(c.m.fs.resolve(name), bytes)) {
    c.out.line(msg::kFileNotFound);
    return;
  }
  // Ctrl-Z ends a text file.
  if (size_t eof = bytes.find('\x1a'); eof != std::string::npos) bytes.resize(eof);
  c.out.write(bytes);
}

void DelCommand(CommandContext& c) {
  std::vector<std::string> names;
  if (!Names(c, 1, names)) return;
  std::string spec = names[0];
  if (!HasWildcard(spec) && c.m.fs.is_directory(spec)) spec += "\\*.*";
  if (IsAllFiles(SplitSpec(spec).name)) {
    c.out.line(msg::kDeleteAllWarning);
    c.out.write(std::string(msg::kAreYouSure) + " ");
    std::string answer = c.session.read_line();
    std::string_view a = TrimBlanks(answer);
    if (a.empty() || (a.front() != 'Y' && a.front() != 'y')) return;
  }
  try {
    c.m.fs.remove(spec);
  } catch (const dos::Error& e) {
    c.out.line(FileError(e.code));
  }
}

void RenCommand(CommandContext& c) {
  std::vector<std::string> names;
  if (!Names(c, 2, names)) return;
  const std::string& from = names[0];
  const std::string& to = names[1];
  SpecParts source = SplitSpec(from);
  // The new name is a name only: the file stays in its directory.
  if (!SplitSpec(to).directory.empty()) {
    c.out.line(msg::kInvalidParameter);
    return;
  }
  try {
    if (!HasWildcard(from) && !HasWildcard(to)) {
      c.m.fs.rename(from, source.directory + to);
      return;
    }
    auto entries = c.m.fs.find(from);
    bool failed = entries.empty();
    for (const dos::DirEntry& e : entries) {
      try {
        c.m.fs.rename(source.directory + e.name, source.directory + ApplyWildcard(to, e.name));
      } catch (const dos::Error&) {
        failed = true;
      }
    }
    if (failed) c.out.line(msg::kDuplicateOrNotFound);
  } catch (const dos::Error& e) {
    c.out.line(e.code == dos::kPathNotFound ? msg::kPathNotFound : msg::kDuplicateOrNotFound);
  }
}

void CopyCommand(CommandContext& c) {
  std::vector<std::string> names;
  if (!Names(c, 1, names)) return;
  const std::string& src = names[0];
  const std::string dst = names.size() > 1 ? names[1] : std::string();
  dos::FileSystem& dfs = c.m.fs;

  struct Source {
    fs::path file;
    std::string name;
  };
  std::vector<Source> sources;
  try {
    if (HasWildcard(src) || dfs.is_directory(src)) {
      std::string spec = HasWildcard(src) ? src : src + "\\*.*";
      fs::path dir = DirectoryOf(dfs, SplitSpec(spec).directory);
      for (const dos::DirEntry& e : dfs.find(spec)) sources.push_back({dir / e.name, e.name});
    } else if (dfs.exists(src)) {
      fs::path file = dfs.resolve(src);
      sources.push_back({file, file.filename().string()});
    }
  } catch (const dos::Error&) {
    sources.clear();
  }
  if (sources.empty()) {
    c.out.line(std::string(msg::kFileNotFound) + " - " + src);
    c.out.line(CopiedLine(0));
    return;
  }

  // Where each file goes: a directory keeps the names, a wildcard fills them in, a plain
  // name takes every source (one after the other).
  int copied = 0;
  bool into_one = false;
  fs::path dest_dir, dest_file;
  std::string pattern;
  try {
    if (dst.empty()) {
      dest_dir = dfs.cwd();
    } else if (!HasWildcard(dst) && dfs.is_directory(dst)) {
      dest_dir = dfs.resolve(dst);
    } else if (HasWildcard(dst)) {
      SpecParts parts = SplitSpec(dst);
      dest_dir = DirectoryOf(dfs, parts.directory);
      pattern = parts.name;
    } else {
      dest_file = dfs.resolve(dst);
      into_one = true;
    }
  } catch (const dos::Error& e) {
    c.out.line(FileError(e.code));
    c.out.line(CopiedLine(0));
    return;
  }

  bool first = true;
  for (const Source& s : sources) {
    fs::path target = dest_file;
    if (!into_one) {
      std::string name = pattern.empty() ? s.name : ApplyWildcard(pattern, s.name);
      auto existing = FindFileCaseBlind(dest_dir, name);
      target = existing ? *existing : dest_dir / name;
    }
    std::error_code ec;
    if (fs::exists(target, ec) && fs::equivalent(s.file, target, ec)) {
      c.out.line(msg::kCopiedOntoItself);
      continue;
    }
    std::string bytes;
    if (!ReadHostFile(s.file, bytes) || !WriteHostFile(target, bytes, into_one && !first)) {
      c.out.line(msg::kAccessDenied);
      continue;
    }
    // COPY keeps the file's date and time.
    if (!into_one || sources.size() == 1) {
      auto when = fs::last_write_time(s.file, ec);
      if (!ec) fs::last_write_time(target, when, ec);
    }
    first = false;
    ++copied;
  }
  c.out.line(CopiedLine(into_one && copied > 0 ? 1 : copied));
}

}  // namespace jex::shell
