// Open files by number, as QuickBASIC's OPEN, CLOSE, GET, PUT, PRINT #, LINE INPUT #,
// EOF and LOF see them. Errors are dos::Error with QuickBASIC numbers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dos/device_names.h"

namespace dos {

class FileSystem;

enum class FileMode { Input, Output, Append, Random, Binary };

class FileTable {
 public:
  explicit FileTable(FileSystem& fs);
  ~FileTable();

  // OPEN name FOR mode AS #number LEN = record_length. Random and Binary create a missing
  // file; Input of a missing file is Error(kFileNotFound); an open number Error(kFileAlreadyOpen); number outside
  // 1..255 Error(kBadFileNameOrNumber).
  void open(std::string_view dos_name, FileMode mode, int number, int record_length = 128);
  // OPEN of a device name: the number is open on the device (reads find the end at once,
  // writes go nowhere) and device() names it, for the caller to send the text to it.
  void open_device(DeviceKind device, FileMode mode, int number);
  DeviceKind device(int number) const;
  // Closing a number that is not open does nothing; a failed write of what sequential
  // output still held is its error after the file is closed. close_all reports nothing
  // (for leaving and error paths); close_all_checked closes every number and then throws
  // the first failed write's error (CLOSE without numbers, END, RUN).
  void close(int number);
  void close_all();
  void close_all_checked();
  // Writes out what sequential output files hold (before another program may read them).
  void flush();
  bool is_open(int number) const;
  int free_file() const;    // FREEFILE: the lowest unused number
  FileMode mode(int number) const;
  int record_length(int number) const;

  // Random access, records numbered from 1. recno 0 means "the next record" (GET #n,,v).
  // GET past the end fills with zero bytes. recno < 0 is Error(kBadRecordNumber); a buffer longer than
  // the record length Error(kBadRecordLength).
  void get(int number, long recno, std::span<uint8_t> buffer);
  void put(int number, long recno, std::span<const uint8_t> buffer);

  long lof(int number) const;    // length in bytes
  bool eof(int number);
  long loc(int number) const;
  long seek(int number) const;   // SEEK(n): next byte/record position, from 1
  void seek(int number, long position);

  // Sequential text: raw bytes (the caller supplies CR LF), the head column for PRINT #.
  void write(int number, std::string_view bytes);
  int column(int number) const;  // 1-based print column of an output file
  // LINE INPUT #: a line without its CR LF (or LF); Error(kInputPastEndOfFile) at the end. Ctrl-Z ends the file.
  std::string line_input(int number);
  // INPUT$(count, #n): Error(kInputPastEndOfFile) past the end.
  std::string read_bytes(int number, long count);

 private:
  struct Open;

 public:
  // While a program started from this one runs in the same machine, the caller's open
  // files are set aside, as a DOS child process has file numbers of its own; they come
  // back (and the child's are closed) when the guard ends.
  class SetAside {
   public:
    explicit SetAside(FileTable& table);
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

   private:
    FileTable& table_;
    std::map<int, std::unique_ptr<Open>> saved_;
  };

 private:
  Open& get_open(int number) const;
  FileSystem& fs_;
  uint64_t writes_ = 0;  // PUTs and PRINT #s so far, for GET to see others' writes
  std::map<int, std::unique_ptr<Open>> open_;
};

}  // namespace dos
