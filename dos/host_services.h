// The terminal machine's services that need no terminal: the real clock, the mailbox file,
// the printer device and the program directory. Kept apart so tests can use them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dos/services.h"

namespace dos {

// Local date and time of the host.
class RealClock : public Clock {
 public:
  DateTime now() const override;
  void wait(double seconds) override;
};

// "$XDG_RUNTIME_DIR/jexforge" when that names a directory, else "/tmp/jexforge-<uid>".
std::filesystem::path RuntimeDirectory();
// Creates the runtime directory (0700) if needed; false when it is missing or not ours.
bool EnsureRuntimeDirectory(const std::filesystem::path& dir);

// Why the runtime directory cannot hold the mailbox (it belongs to another user, others
// may write to it, it is no directory), as a line for the user; "" when it is usable or
// not there yet.
std::string RuntimeDirectoryProblem(const std::filesystem::path& dir);

// The mailbox file of a working directory: one per directory, so that the suite running in
// two directories keeps two active names ("mailbox-" and a hash of the absolute path).
std::string MailboxFileName(const std::filesystem::path& cwd);

// The 16-byte mailbox as a 0600 file `name` in `dir`; a missing file reads as zeros.
// Writing when the directory cannot be made ours raises Error(kPathFileAccessError).
class FileMailbox : public Mailbox {
 public:
  explicit FileMailbox(std::filesystem::path dir, std::string name = "mailbox")
      : dir_(std::move(dir)), name_(std::move(name)) {}
  std::array<uint8_t, 16> read() const override;
  void write(const std::array<uint8_t, 16>& bytes) override;

 private:
  std::filesystem::path dir_;
  std::string name_;
};

// The screen a program hands over to the next through JEXFORGE_HANDOVER: a dump file the
// suite wrote in its runtime directory ("screen-<pid>", an ordinary file of ours). Only
// such a file is read and deleted; anything else the variable names is left alone.
bool IsHandOverScreenFile(const std::filesystem::path& file);

// LPT1 as a file (appended), a named pipe, or a print command: a path "|command" pipes the
// output to `/bin/sh -c command`, started at the first byte and given the end of its input
// at end_job(), so each program run is one print job. Error(kDeviceFault) when the printer cannot
// take the bytes: a pipe nobody reads, a command that cannot start, fails at once or
// stopped reading.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;
  void write(std::string_view bytes) override;
  void end_job() override;

 private:
  bool command() const { return path_.native().starts_with('|'); }
  void open_device();
  void start_command();
  bool command_running();
  void close_output();

  std::filesystem::path path_;
  int fd_ = -1;
  int pid_ = -1;  // the print command, while a job runs
};

// The printer path: $JEXFORGE_PRINTER ("|command" as it stands, a file name made absolute),
// else LPT1.PRN in `cwd`.
std::filesystem::path PrinterPath(const std::filesystem::path& cwd);

// The directory of the running executable (from /proc/self/exe, else argv[0]).
std::filesystem::path ExecutableDirectory(const char* argv0);

// The host process's environment as DOS environment strings ("NAME=value").
std::vector<std::string> HostEnvironment();

// Drive C:'s root on the terminal: the directory JEXFORGE_DRIVE_C names, else (unset, or
// not a directory) the host's root.
std::filesystem::path HostDriveRoot();

}  // namespace dos
