// DIR: the heading as DOS gives it (an empty line, the volume label and serial number,
// " Directory of C:\...", an empty line), one line per ordinary file that matches, in name
// order, the summary and the bytes free; "File not found" when none matches. DIR /B gives
// the bare names. Besides the file lines only the " Directory of" line holds a name, so a
// reader that keeps lines with "USE" and drops those with "DIRECTORY" finds exactly the
// files.
#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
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

std::string DirFreeLine(uint64_t bytes) {
  char line[80];
  std::snprintf(line, sizeof line, "%29" PRIu64 " bytes free", bytes);
  return line;
}

std::string VolumeSerial(const std::filesystem::path& root) {
  // A number of the drive's directory, so that it stays the same from one DIR to the next.
  uint32_t h = 2166136261u;
  for (char ch : root.string()) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, "%04X-%04X", h >> 16, h & 0xFFFF);
  return text;
}

namespace {

// The free space of the disk that holds `dir`, as much as a DOS disk can have.
uint64_t FreeBytes(const std::filesystem::path& dir) {
  constexpr uint64_t kMostOnADosDisk = 2147450880;
  struct statvfs st {};
  if (::statvfs(dir.c_str(), &st) != 0) return 0;
  return std::min<uint64_t>(kMostOnADosDisk, static_cast<uint64_t>(st.f_bavail) * st.f_frsize);
}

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
  bool bare = false;
  for (const std::string& a : SplitArguments(c.args)) {
    if (IsSwitch(a)) {
      bare = bare || UpperAscii(a) == "/B";
    } else if (spec.empty()) {
      spec = a;
    }
  }
  // Drive C: is the only drive.
  if (spec.size() >= 2 && spec[1] == ':' && std::toupper(static_cast<unsigned char>(spec[0])) != 'C') {
    c.out.line(msg::kInvalidDrive);
    return;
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

  if (bare) {
    if (entries.empty()) c.out.line(msg::kFileNotFound);
    for (const dos::DirEntry& e : entries) c.out.line(UpperAscii(e.name));
    return;
  }
  c.out.line("");
  c.out.line(" Volume in drive C is " + std::string(kVolumeLabel));
  c.out.line(" Volume Serial Number is " + VolumeSerial(c.m.fs.drive_root()));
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
  c.out.line(DirFreeLine(FreeBytes(dir)));
}

}  // namespace jex::shell
