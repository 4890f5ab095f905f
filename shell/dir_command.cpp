// DIR: the heading " Directory of C:\...", an empty line, one line per ordinary file that
// matches, in name order, and the summary; "File not found" when none matches. Besides the
// file lines only the heading (which says "Directory") holds a name, so a reader that keeps
// lines with "USE" and drops those with "DIRECTORY" finds exactly the files.
#include <cinttypes>
#include <cstdio>

#include "dos/error.h"
#include "shell/dir_listing.h"
#include "shell/internal_commands.h"
#include "shell/line_parse.h"
#include "shell/messages.h"
#include "shell/wildcard_name.h"

namespace jex::shell {

std::string DirFileLine(const dos::DirEntry& e) {
  std::string name = UpperAscii(e.name);
  if (name.size() < 12) name.resize(12, ' ');
  else if (name.size() > 12) name += ' ';
  int year = 1980 + (e.date >> 9), month = (e.date >> 5) & 15, day = e.date & 31;
  int hour = (e.time >> 11) & 31, minute = (e.time >> 5) & 63;
  char rest[64];
  std::snprintf(rest, sizeof rest, "%11" PRIu32 " %02d-%02d-%02d %02d:%02d", e.size, month, day, year % 100,
                hour, minute);
  return name + rest;
}

std::string DirSummaryLine(uint64_t files, uint64_t bytes) {
  char line[80];
  std::snprintf(line, sizeof line, "%9" PRIu64 " file(s)%11" PRIu64 " bytes", files, bytes);
  return line;
}

namespace {

// What DIR's argument names: a directory lists all its files, a name without an extension
// all extensions ("DIR PHONE" is "DIR PHONE.*").
std::string FullSpec(const dos::FileSystem& fs, std::string spec) {
  if (spec.empty()) return "*.*";
  SpecParts parts = SplitSpec(spec);
  if (parts.name.empty()) return spec + "*.*";
  if (!HasWildcard(spec) && fs.is_directory(spec)) return spec + "\\*.*";
  if (parts.name.find('.') == std::string::npos) return spec + ".*";
  return spec;
}

}  // namespace

void DirCommand(CommandContext& c) {
  std::string spec;
  for (const std::string& a : SplitArguments(c.args)) {
    if (!IsSwitch(a)) {
      spec = a;
      break;
    }
  }
  spec = FullSpec(c.m.fs, spec);
  SpecParts parts = SplitSpec(spec);

  std::filesystem::path dir = c.m.fs.cwd();
  std::vector<dos::DirEntry> entries;
  try {
    bool drive_only = parts.directory.size() == 2 && parts.directory[1] == ':';
    if (!parts.directory.empty() && !drive_only) dir = c.m.fs.resolve(parts.directory);
    entries = c.m.fs.find(spec);
  } catch (const dos::Error& e) {
    c.out.line(e.code == dos::kPathNotFound ? msg::kPathNotFound : msg::kFileNotFound);
    return;
  }

  c.out.line(" Directory of " + c.m.fs.dos_form(dir));
  c.out.line("");
  if (entries.empty()) {
    c.out.line(msg::kFileNotFound);
    return;
  }
  uint64_t bytes = 0;
  for (const dos::DirEntry& e : entries) {
    c.out.line(DirFileLine(e));
    bytes += e.size;
  }
  c.out.line(DirSummaryLine(entries.size(), bytes));
}

}  // namespace jex::shell
