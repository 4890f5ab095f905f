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
  if (value > kMaxRecord) throw Error(6);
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
    if (fseeko(file, at, SEEK_SET) != 0) return 0;
    size_t got = std::fread(out, 1, n, file);
    std::clearerr(file);
    return got;
  }

  void write_at(long long at, const uint8_t* in, size_t n) {
    errno = 0;
    if (fseeko(file, at, SEEK_SET) != 0 || std::fwrite(in, 1, n, file) != n || std::fflush(file) != 0) {
      int err = errno;
      std::clearerr(file);
      throw Error(WriteErrorCode(err));
    }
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
  if (number < 1 || number > 255) throw Error(52);
  if (open_.count(number)) throw Error(55);
  if (mode == FileMode::Random && (record_length < 1 || record_length > 32767)) throw Error(5);
  std::filesystem::path host = fs_.resolve(dos_name);
  std::error_code ec;
  if (std::filesystem::is_directory(host, ec)) throw Error(75);
  if (mode == FileMode::Input && !std::filesystem::exists(host, ec)) throw Error(53);

  // A file may be open more than once for reading or records, but never while it is
  // being written sequentially.
  struct stat st {};
  if (::stat(host.c_str(), &st) == 0) {
    // A named pipe or socket would wait for its other end for ever: not a file to open.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) throw Error(75);
    bool writing = mode == FileMode::Output || mode == FileMode::Append;
    for (const auto& [n, o] : open_) {
      bool other_writing = o->mode == FileMode::Output || o->mode == FileMode::Append;
      if (o->dev == st.st_dev && o->ino == st.st_ino && (writing || other_writing)) throw Error(55);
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

void FileTable::close(int number) { open_.erase(number); }

void FileTable::close_all() { open_.clear(); }

FileTable::SetAside::SetAside(FileTable& table) : table_(table) { saved_.swap(table_.open_); }

FileTable::SetAside::~SetAside() {
  table_.open_.clear();
  table_.open_.swap(saved_);
}

bool FileTable::is_open(int number) const { return open_.count(number) != 0; }

int FileTable::free_file() const {
  for (int n = 1; n <= 255; ++n)
    if (!open_.count(n)) return n;
  throw Error(67);
}

FileTable::Open& FileTable::get_open(int number) const {
  auto it = open_.find(number);
  if (it == open_.end()) throw Error(52);
  return *it->second;
}

FileMode FileTable::mode(int number) const { return get_open(number).mode; }

int FileTable::record_length(int number) const { return get_open(number).record_length; }

void FileTable::get(int number, long recno, std::span<uint8_t> buffer) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Random && o.mode != FileMode::Binary) throw Error(54);
  if (recno < 0 || recno > kMaxRecord) throw Error(63);
  long long at;
  if (o.mode == FileMode::Random) {
    if (buffer.size() > static_cast<size_t>(o.record_length)) throw Error(59);
    long r = recno == 0 ? o.record + 1 : recno;
    at = static_cast<long long>(r - 1) * o.record_length;
    o.record = r;
    o.pos = at + o.record_length;
  } else {
    at = recno == 0 ? o.pos : recno - 1;
    o.pos = at + static_cast<long long>(buffer.size());
  }
  size_t got = o.read_at(at, buffer.data(), buffer.size());
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(got), buffer.end(), 0);
  o.short_get = got < buffer.size() || (o.mode == FileMode::Random && at + o.record_length > o.size());
}

void FileTable::put(int number, long recno, std::span<const uint8_t> buffer) {
  Open& o = get_open(number);
  if (o.mode != FileMode::Random && o.mode != FileMode::Binary) throw Error(54);
  if (recno < 0 || recno > kMaxRecord) throw Error(63);
  if (o.mode == FileMode::Random) {
    if (buffer.size() > static_cast<size_t>(o.record_length)) throw Error(59);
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
  if (position < 1 || position > kMaxRecord) throw Error(63);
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
  if (o.mode == FileMode::Input || o.mode == FileMode::Random) throw Error(54);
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
  if (o.mode != FileMode::Input) throw Error(54);
  if (o.input_at_end()) throw Error(62);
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
  if (o.mode != FileMode::Input && o.mode != FileMode::Binary) throw Error(54);
  if (count < 0 || count > 32767) throw Error(5);
  std::string out(static_cast<size_t>(count), '\0');
  size_t got = o.read_at(o.pos, reinterpret_cast<uint8_t*>(out.data()), out.size());
  // A sequential input file ends at its Ctrl-Z, for INPUT$ as for LINE INPUT.
  if (o.mode == FileMode::Input && out.find(static_cast<char>(kCtrlZ)) < got) throw Error(62);
  if (got < out.size()) throw Error(62);
  o.pos += count;
  return out;
}

}  // namespace dos
