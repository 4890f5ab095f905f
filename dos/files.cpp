// QuickBASIC's open-file table over host files: OPEN modes, random records, sequential
// text lines, EOF, LOF, LOC and SEEK, with the run time's error numbers.
#include "dos/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dos/error.h"
#include "dos/filesystem.h"

namespace dos {

namespace {

constexpr int kCtrlZ = 26;
constexpr long kMaxRecord = 2147483647;  // record numbers and positions are LONG

int OpenErrorCode(int err, FileMode mode) {
  switch (err) {
    case ENOENT: return mode == FileMode::Input ? 53 : 76;
    case ENAMETOOLONG: return 64;
    case EMFILE:
    case ENFILE: return 67;
    case ENOSPC: return 61;
    case EROFS:
    case EACCES:
    case EPERM: return 75;
    default: return 75;
  }
}

int WriteErrorCode(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT: return 61;
    case EFBIG:
    case EINVAL: return 63;
    default: return 57;
  }
}

// LOF, LOC and SEEK give LONG values: a host file past 2 GiB is an overflow, not a
// negative length.
long AsLong(long long value) {
  if (value > kMaxRecord) throw Error(kOverflow);
  return static_cast<long>(value);
}

}  // namespace

struct FileTable::Open {
  std::FILE* file = nullptr;
  FileMode mode = FileMode::Input;
  int record_length = 128;
  std::filesystem::path host;
  dev_t dev = 0;
  ino_t ino = 0;
  long long pos = 0;       // byte offset of the next read or write
  long record = 0;         // random files: the last record read or written
  bool short_get = false;  // random and binary files: the last GET went past the end
  int column = 1;          // output files: the print column
  long long stream_at = -1;  // where the stream stands after its last write; -1: unknown
  uint64_t writes_seen = 0;  // the table's write count when this file last read
  std::vector<uint8_t> record_buf;  // GET reads whole records into this

  // Sequential output is written through the stream's buffer; the other modes may share
  // their file with another open number and write through at once.
  bool buffered() const { return mode == FileMode::Output || mode == FileMode::Append; }
  DeviceKind device = DeviceKind::None;

  ~Open() {
    if (file) std::fclose(file);
  }

  long long size() const {
    std::fflush(file);
    struct stat st {};
    return ::fstat(fileno(file), &st) == 0 ? st.st_size : 0;
  }

  // Reads up to n bytes at `at`; returns how many came.
  size_t read_at(long long at, uint8_t* out, size_t n) {
    stream_at = -1;
    if (fseeko(file, at, SEEK_SET) != 0) return 0;
    size_t got = std::fread(out, 1, n, file);
    std::clearerr(file);
    return got;
  }

  void write_at(long long at, const uint8_t* in, size_t n) {
    errno = 0;
    bool placed = at == stream_at || fseeko(file, at, SEEK_SET) == 0;
    stream_at = -1;
    if (!placed || std::fwrite(in, 1, n, file) != n || (!buffered() && std::fflush(file) != 0)) {
      int err = errno;
      std::clearerr(file);
      throw Error(WriteErrorCode(err));
    }
    stream_at = at + static_cast<long long>(n);
  }

  // Writes out what the stream holds; false (errno set) when that failed.
  bool flush() {
    errno = 0;
    if (std::fflush(file) == 0) return true;
    std::clearerr(file);
    return false;
  }

  int peek_at(long long at) {
    uint8_t b;
    return read_at(at, &b, 1) == 1 ? b : -1;
  }

  // Sequential input ends at the file's end or at a Ctrl-Z.
  bool input_at_end() {
    int c = peek_at(pos);
    return c < 0 || c == kCtrlZ;
  }
};

FileTable::FileTable(FileSystem& fs) : fs_(fs) {}

FileTable::~FileTable() = default;

void FileTable::open(std::string_view dos_name, FileMode mode, int number, int record_length) {
  if (number < 1 || number > 255) throw Error(kBadFileNameOrNumber);
  if (open_.count(number)) throw Error(kFileAlreadyOpen);
  if (mode == FileMode::Random && (record_length < 1 || record_length > 32767)) throw Error(kIllegalFunctionCall);
  std::filesystem::path host = fs_.resolve(dos_name);
  std::error_code ec;
  if (std::filesystem::is_directory(host, ec)) throw Error(kPathFileAccessError);
  if (mode == FileMode::Input && !std::filesystem::exists(host, ec)) throw Error(kFileNotFound);

  // A file may be open more than once for reading or records, but never while it is
  // being written sequentially.
  struct stat st {};
  if (::stat(host.c_str(), &st) == 0) {
    // A named pipe or socket would wait for its other end for ever: not a file to open.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) throw Error(kPathFileAccessError);
    bool writing = mode == FileMode::Output || mode == FileMode::Append;
    for (const auto& [n, o] : open_) {
      bool other_writing = o->mode == FileMode::Output || o->mode == FileMode::Append;
      if (o->dev == st.st_dev && o->ino == st.st_ino && (writing || other_writing)) throw Error(kFileAlreadyOpen);
    }
  }

  auto o = std::make_unique<Open>();
  o->mode = mode;
  o->record_length = mode == FileMode::Random ? record_length : 1;
  o->host = host;
  errno = 0;
  switch (mode) {
    case FileMode::Input: o->file = std::fopen(host.c_str(), "rbe"); break;
    case FileMode::Output: o->file = std::fopen(host.c_str(), "wbe"); break;
    case FileMode::Append: o->file = std::fopen(host.c_str(), "abe"); break;
    case FileMode::Random:
    case FileMode::Binary:
      o->file = std::fopen(host.c_str(), "r+be");
      if (!o->file && errno == ENOENT) o->file = std::fopen(host.c_str(), "w+be");
      break;
  }
  if (!o->file) throw Error(OpenErrorCode(errno, mode));
  struct stat opened {};
  if (::fstat(fileno(o->file), &opened) == 0) {
    o->dev = opened.st_dev;
    o->ino = opened.st_ino;
  }
  if (mode == FileMode::Append) o->pos = o->size();
  open_[number] = std::move(o);
}

void FileTable::close(int number) {
  auto it = open_.find(number);
  if (it == open_.end()) return;
  bool written = it->second->flush();
  int err = errno;
  open_.erase(it);
  if (!written) throw Error(WriteErrorCode(err));
}

void FileTable::open_device(DeviceKind device, FileMode mode, int number) {
  if (number < 1 || number > 255) throw Error(kBadFileNameOrNumber);
  if (open_.count(number)) throw Error(kFileAlreadyOpen);
  auto o = std::make_unique<Open>();
  o->mode = mode;
  o->device = device;
  o->host = "/dev/null";
  o->file = std::fopen("/dev/null", mode == FileMode::Input ? "rbe" : "r+be");
  if (!o->file) throw Error(kDeviceIOError);
  open_[number] = std::move(o);
}

DeviceKind FileTable::device(int number) const { return get_open(number).device; }

void FileTable::close_all() { open_.clear(); }

void FileTable::close_all_checked() {
  int failed = 0;
  for (auto& [n, o] : open_) {
    if (!o->flush() && failed == 0) failed = WriteErrorCode(errno);
  }
  open_.clear();
  if (failed != 0) throw Error(failed);
}

void FileTable::flush() {
  for (auto& [n, o] : open_) o->flush();
}

FileTable::SetAside::SetAside(FileTable& table) : table_(table) {
  table_.flush();
  saved_.swap(table_.open_);
}

FileTable::SetAside::~SetAside() {
  table_.open_.clear();
  table_.open_.swap(saved_);
}

bool FileTable::is_open(int number) const { return open_.count(number) != 0; }

int FileTable::free_file() const {
  for (int n = 1; n <= 255; ++n)
    if (!open_.count(n)) return n;
  throw Error(kTooManyFiles);
}

FileTable::Open& FileTable::get_open(int number) const {
  auto it = open_.find(number);
  if (it == open_.end()) throw Error(kBadFileNameOrNumber);
  return *it->second;
}

FileMode FileTable::mode(int number) const { return get_open(number).mode; }

int FileTable::record_length(int number) const { return get_open(number).record_length; }

void FileTable::get(int number, long recno, std::span<uint8_t> buffer) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Random && o.mode != FileMode::Binary) throw Error(kBadFileMode);
  if (recno < 0 || recno > kMaxRecord) throw Error(kBadRecordNumber);
  long long at;
  if (o.mode == FileMode::Random) {
    if (buffer.size() > static_cast<size_t>(o.record_length)) throw Error(kBadRecordLength);
    long r = recno == 0 ? o.record + 1 : recno;
    at = static_cast<long long>(r - 1) * o.record_length;
    o.record = r;
    o.pos = at + o.record_length;
  } else {
    at = recno == 0 ? o.pos : recno - 1;
    o.pos = at + static_cast<long long>(buffer.size());
  }
  // Another open number of the file may have written since this one read: what the
  // stream holds ahead is dropped.
  if (o.writes_seen != writes_) {
    o.flush();
    o.writes_seen = writes_;
  }
  // A record is read whole: it is short when the file ends inside it.
  size_t want = o.mode == FileMode::Random ? static_cast<size_t>(o.record_length) : buffer.size();
  o.record_buf.resize(want);
  size_t got = o.read_at(at, o.record_buf.data(), want);
  size_t used = std::min(got, buffer.size());
  std::copy_n(o.record_buf.begin(), used, buffer.begin());
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(used), buffer.end(), 0);
  o.short_get = got < want;
}

void FileTable::put(int number, long recno, std::span<const uint8_t> buffer) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Random && o.mode != FileMode::Binary) throw Error(kBadFileMode);
  ++writes_;
  if (recno < 0 || recno > kMaxRecord) throw Error(kBadRecordNumber);
  if (o.mode == FileMode::Random) {
    if (buffer.size() > static_cast<size_t>(o.record_length)) throw Error(kBadRecordLength);
    long r = recno == 0 ? o.record + 1 : recno;
    long long at = static_cast<long long>(r - 1) * o.record_length;
    // The whole record is written: a shorter variable leaves zero bytes after it.
    std::vector<uint8_t> record(buffer.begin(), buffer.end());
    record.resize(static_cast<size_t>(o.record_length), 0);
    o.write_at(at, record.data(), record.size());
    o.record = r;
    o.pos = at + o.record_length;
  } else {
    long long at = recno == 0 ? o.pos : recno - 1;
    o.write_at(at, buffer.data(), buffer.size());
    o.pos = at + static_cast<long long>(buffer.size());
  }
}

long FileTable::lof(int number) const { return AsLong(get_open(number).size()); }

bool FileTable::eof(int number) {
  Open& o = get_open(number);
  switch (o.mode) {
    case FileMode::Input: return o.input_at_end();
    case FileMode::Random:
    case FileMode::Binary: return o.short_get;
    default: return true;
  }
}

long FileTable::loc(int number) const {
  const Open& o = get_open(number);
  switch (o.mode) {
    case FileMode::Random: return o.record;
    case FileMode::Binary: return AsLong(o.pos);
    default: return AsLong(o.pos / 128);
  }
}

long FileTable::seek(int number) const {
  const Open& o = get_open(number);
  if (o.mode == FileMode::Random) return AsLong(o.record + 1LL);
  return AsLong(o.pos + 1);
}

void FileTable::seek(int number, long position) {
  Open& o = get_open(number);
  if (position < 1 || position > kMaxRecord) throw Error(kBadRecordNumber);
  if (o.mode == FileMode::Random) {
    o.record = position - 1;
    o.pos = static_cast<long long>(position - 1) * o.record_length;
  } else {
    o.pos = position - 1;
  }
  o.short_get = false;
}

void FileTable::write(int number, std::string_view bytes) {
  Open& o = get_open(number);
  if (o.mode == FileMode::Input || o.mode == FileMode::Random) throw Error(kBadFileMode);
  ++writes_;
  o.write_at(o.pos, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  o.pos += static_cast<long long>(bytes.size());
  for (char c : bytes) {
    if (c == '\r' || c == '\n')
      o.column = 1;
    else
      ++o.column;
  }
}

int FileTable::column(int number) const { return get_open(number).column; }

std::string FileTable::line_input(int number) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Input) throw Error(kBadFileMode);
  if (o.input_at_end()) throw Error(kInputPastEndOfFile);
  std::string line;
  char chunk[512];
  for (;;) {
    size_t got = o.read_at(o.pos, reinterpret_cast<uint8_t*>(chunk), sizeof chunk);
    if (got == 0) return line;
    for (size_t i = 0; i < got; ++i) {
      char c = chunk[i];
      if (c == kCtrlZ) {
        o.pos += static_cast<long long>(i);
        return line;
      }
      if (c == '\n') {
        o.pos += static_cast<long long>(i + 1);
        return line;
      }
      if (c == '\r') {
        o.pos += static_cast<long long>(i + 1);
        if (o.peek_at(o.pos) == '\n') ++o.pos;
        return line;
      }
      line += c;
    }
    o.pos += static_cast<long long>(got);
  }
}

std::string FileTable::read_bytes(int number, long count) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Input && o.mode != FileMode::Binary) throw Error(kBadFileMode);
  if (count < 0 || count > 32767) throw Error(kIllegalFunctionCall);
  std::string out(static_cast<size_t>(count), '\0');
  size_t got = o.read_at(o.pos, reinterpret_cast<uint8_t*>(out.data()), out.size());
  // A sequential input file ends at its Ctrl-Z, for INPUT$ as for LINE INPUT.
  if (o.mode == FileMode::Input && out.find(static_cast<char>(kCtrlZ)) < got) throw Error(kInputPastEndOfFile);
  if (got < out.size()) throw Error(kInputPastEndOfFile);
  o.pos += count;
  return out;
}

}  // namespace dos
