// DOS names over host files: drive letters, "\" or "/", every component matched without
// regard to case; new files get the spelling the program used. Directory search gives DOS
// entries with packed date and time. The current directory is the machine's own, not the
// process's, so several machines can run side by side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct DirEntry {
  std::string name;        // as stored on the host
  uint32_t size = 0;
  uint16_t date = 0;       // ((year - 1980) << 9) | (month << 5) | day
  uint16_t time = 0;       // (hour << 11) | (minute << 5) | (second / 2)
  bool directory = false;
};

uint16_t PackDosDate(int year, int month, int day);
uint16_t PackDosTime(int hour, int minute, int second);

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path cwd = std::filesystem::current_path());

  // The host path of a DOS name. Existing components are found without regard to case;
  // a missing last component keeps the program's spelling. A missing directory on the way
  // raises Error(kPathNotFound); an empty or malformed name (wildcards, NUL) Error(kBadFileName).
  std::filesystem::path resolve(std::string_view dos_name) const;
  bool exists(std::string_view dos_name) const;      // an ordinary file
  bool is_directory(std::string_view dos_name) const;
  void remove(std::string_view dos_name);            // KILL: Error(kFileNotFound) when missing
  void rename(std::string_view from, std::string_view to);  // NAME: 53 missing, 58 exists
  // Puts the file `from` in the place of `to` in one step: an existing `to` (found without
  // regard to case, so it keeps its spelling) is replaced, a symbolic link itself rather
  // than what it points at. 53 when `from` is missing, 75 when `to` is a directory or the
  // host refuses.
  void replace(std::string_view from, std::string_view to);
  // Ordinary files (and, with directories = true, directories) whose names match the DOS
  // pattern ("*.use", "PHONE.*", "?"), without regard to case, in name order.
  std::vector<DirEntry> find(std::string_view pattern, bool directories = false) const;

  // Drive C:'s root: the host directory that "C:\" names (the host's root unless set);
  // ".." never leaves it. Other drive letters are Error(kDeviceUnavailable) (A:, B:) or Error(kPathNotFound).
  void set_drive_root(const std::filesystem::path& root);
  const std::filesystem::path& drive_root() const { return drive_root_; }

  const std::filesystem::path& cwd() const { return cwd_; }
  void chdir(std::string_view dos_name);             // Error(kPathNotFound) when missing
  std::string dos_cwd() const;                        // "C:\WORK\DEMO"
  std::string dos_form(const std::filesystem::path& host) const;

  // The directory of the running suite (where JEX? and the skeletons live).
  const std::filesystem::path& program_dir() const { return program_dir_; }
  void set_program_dir(std::filesystem::path p) { program_dir_ = std::move(p); }

 private:
  std::filesystem::path cwd_;
  std::filesystem::path program_dir_;
  std::filesystem::path drive_root_;
};

// DOS wildcard match of one name against a pattern, without regard to case.
bool MatchDosPattern(std::string_view pattern, std::string_view name);

}  // namespace dos
