// File statements: OPEN (both syntaxes), CLOSE, GET / PUT (records, TYPE variables,
// BINARY positions, FIELD buffers), FIELD, SEEK, KILL, NAME, FILES, MKDIR, RMDIR, CHDIR.
// Every name goes through the machine's DOS file system.
#include <cstring>
#include <system_error>

#include "basic/text.h"
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"

namespace qbasic::run {

namespace {

// Runs the BASIC file statements against the machine's file table and file system.
// CompileFileStatement builds one instruction per statement; at run time it evaluates its
// operands, checks them and calls rt.m.files for numbered files or rt.m.fs for names and
// directories. Runtime also keeps a FIELD layout per file number: FIELD writes it, GET and PUT
// without a variable use it, and OPEN and CLOSE drop it so that a reused number does not inherit
// it. Problems in the running program are thrown as dos::Error, malformed statements as
// ModelError.
std::string Text(Runtime& rt, const ExprNode& e) {
  std::string buf;
  // The view from sval may point into buf, so the text has to be copied before buf goes out of
  // scope.
  return std::string(e.sval(rt, buf));
}

// Anything not listed becomes Random. That includes FromString, for which Open::exec then replaces
// the result with the mode its text names.
dos::FileMode ModeOf(front::OpenMode m) {
  switch (m) {
    case front::OpenMode::Input: return dos::FileMode::Input;
    case front::OpenMode::Output: return dos::FileMode::Output;
    case front::OpenMode::Append: return dos::FileMode::Append;
    case front::OpenMode::Binary: return dos::FileMode::Binary;
    default: return dos::FileMode::Random;
  }
}

// A device in place of a file. The screen and printer only take output, the keyboard only
// gives input (error 54 otherwise); a serial port with no modem on it times out (24).
void OpenDevice(Runtime& rt, dos::DeviceKind device, dos::FileMode mode, int n) {
  using dos::DeviceKind;
  // Tested before the mode, so a serial port gives the timeout whatever mode was asked for.
  if (device == DeviceKind::Serial) throw dos::Error(dos::kDeviceTimeout);
  const bool input = mode == dos::FileMode::Input;
  const bool output = mode == dos::FileMode::Output || mode == dos::FileMode::Append;
  // NUL takes every mode, the console takes INPUT, OUTPUT and APPEND, and the others work one way
  // only. Opening the keyboard FOR OUTPUT sets output but needs input, so it does not fit; RANDOM
  // and BINARY set neither flag and fit NUL alone.
  const bool fits = device == DeviceKind::Nul || (device == DeviceKind::Keyboard && input) ||
                    (device == DeviceKind::Console && (input || output)) ||
                    ((device == DeviceKind::Screen || device == DeviceKind::Printer) && output);
  if (!fits) throw dos::Error(dos::kBadFileMode);
  rt.m.files.open_device(device, mode, n);
}

class Open : public Instr {
 public:
  Open(front::OpenMode mode, ExprNodePtr name, ExprNodePtr number, ExprNodePtr len, ExprNodePtr mode_text)
      : mode_(mode), name_(std::move(name)), number_(std::move(number)), len_(std::move(len)), mode_text_(std::move(mode_text)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    dos::FileMode mode = ModeOf(mode_);
    if (mode_ == front::OpenMode::FromString) {
      std::string m = basic::UCase(Text(rt, *mode_text_));
      // Only the first letter counts, in either case, so "random" means R. An empty text is turned
      // into a blank, which lands in the default and gives the bad mode error.
      switch (m.empty() ? ' ' : m[0]) {
        case 'I': mode = dos::FileMode::Input; break;
        case 'O': mode = dos::FileMode::Output; break;
        case 'A': mode = dos::FileMode::Append; break;
        case 'R': mode = dos::FileMode::Random; break;
        case 'B': mode = dos::FileMode::Binary; break;
        default: throw dos::Error(dos::kBadFileMode);
      }
    }
    std::string name = Text(rt, *name_);
    int n = WholeOf(rt, *number_);
    // Without a LEN operand the record length is 128. The range check also applies to modes that
    // have no records.
    int len = len_ ? WholeOf(rt, *len_) : 128;
    if (len < 1 || len > 32767) throw dos::Error(dos::kIllegalFunctionCall);
    // The name is tested for a device first, so a device name never reaches the file system. A
    // device gets no record length.
    const dos::DeviceKind device = dos::DeviceOf(name);
    if (device == dos::DeviceKind::None)
      rt.m.files.open(name, mode, n, len);
    else
      OpenDevice(rt, device, mode, n);
    // Done only after the open has succeeded: a failed OPEN leaves the number's layout alone. An
    // old layout must not survive into the new file, whose record length may be shorter than the
    // old offsets.
    rt.fields.erase(n);
    rt.file_width.erase(n);
    return pc + 1;
  }

 private:
  front::OpenMode mode_;
  ExprNodePtr name_, number_, len_, mode_text_;
};

class Close : public Instr {
 public:
  explicit Close(std::vector<ExprNodePtr> numbers) : numbers_(std::move(numbers)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // CLOSE without numbers closes everything. The layouts are cleared first, so they are gone
    // even if closing throws.
    if (numbers_.empty()) {
      rt.fields.clear();
      rt.file_width.clear();
      rt.m.files.close_all_checked();
      return pc + 1;
    }
    for (const ExprNodePtr& e : numbers_) {
      int n = WholeOf(rt, *e);
      // Each number is checked when its turn comes: in CLOSE 1, 300 file 1 is already closed when
      // 300 raises the error.
      if (n < 0 || n > 255) throw dos::Error(dos::kBadFileNameOrNumber);
      rt.m.files.close(n);
      rt.fields.erase(n);
      rt.file_width.erase(n);
    }
    return pc + 1;
  }

 private:
  std::vector<ExprNodePtr> numbers_;
};

// GET and PUT. A record number below 1 is error 63; without one the next record is used.
class GetPut : public Instr {
 public:
  GetPut(bool put, ExprNodePtr number, ExprNodePtr record, PlacePtr var)
      : put_(put), number_(std::move(number)), record_(std::move(record)), var_(std::move(var)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int n = WholeOf(rt, *number_);
    // Zero tells the file table that no record was named. The program cannot produce it itself,
    // because the range test is made on the unrounded value: 0.9 is refused and not rounded up to
    // 1.
    long rec = 0;
    if (record_) {
      double r = record_->number(rt);
      if (r < 1 || r > 2147483647.0) throw dos::Error(dos::kBadRecordNumber);
      rec = RoundToLong(r);
    }
    dos::FileTable& f = rt.m.files;
    if (!var_) {
      fielded(rt, f, n, rec);
      return pc + 1;
    }
    // Every kind but the variable-length string has a fixed size, so its bytes go straight between
    // memory and file with no length in front.
    if (var_->kind != Kind::String) {
      uint8_t* p = var_->bytes(rt);
      if (put_)
        f.put(n, rec, std::span<const uint8_t>(p, var_->size));
      else
        f.get(n, rec, std::span<uint8_t>(p, var_->size));
      return pc + 1;
    }
    std::string* s = var_->str(rt);
    // GET overwrites the string in place, so its present length decides how much is read: a string
    // of 10 characters asks for 10 bytes, an empty one for none.
    if (f.mode(n) == dos::FileMode::Binary) {
      // BINARY: the string's own length of bytes.
      if (put_)
        f.put(n, rec, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s->data()), s->size()));
      else
        f.get(n, rec, std::span<uint8_t>(reinterpret_cast<uint8_t*>(s->data()), s->size()));
      return pc + 1;
    }
    // RANDOM: a two-byte length, then the text.
    int reclen = f.record_length(n);
    if (put_) {
      // The two length bytes count against the record: a record length of 128 leaves room for 126
      // characters. As OPEN caps the length at 32767, text that passes also fits the signed 16-bit
      // length.
      if (s->size() + 2 > static_cast<size_t>(reclen)) throw dos::Error(dos::kBadRecordLength);
      std::string rec_bytes(2, '\0');
      StoreI16(reinterpret_cast<uint8_t*>(rec_bytes.data()), static_cast<int16_t>(s->size()));
      rec_bytes += *s;
      f.put(n, rec, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(rec_bytes.data()), rec_bytes.size()));
    } else {
      std::string buf(static_cast<size_t>(reclen), '\0');
      f.get(n, rec, std::span<uint8_t>(reinterpret_cast<uint8_t*>(buf.data()), buf.size()));
      int len = LoadI16(reinterpret_cast<const uint8_t*>(buf.data()));
      // The stored length is file data and can hold any value, so it is brought into range: with
      // records of 128 bytes, -5 becomes 0 and 500 becomes 126.
      if (len < 0) len = 0;
      if (len > reclen - 2) len = reclen - 2;
      s->assign(buf, 2, static_cast<size_t>(len));
    }
    return pc + 1;
  }

 private:
  // GET / PUT without a variable: the FIELD variables are the record.
  void fielded(Runtime& rt, dos::FileTable& f, int n, long rec) const {
    int reclen = f.record_length(n);
    // The buffer is one whole record of blanks, so a PUT writes blanks wherever no field lies.
    std::string buf(static_cast<size_t>(reclen), ' ');
    auto it = rt.fields.find(n);
    if (put_) {
      if (it != rt.fields.end()) {
        for (const FieldVar& fv : it->second) {
          std::string* s = rt.field_string(fv);
          // A field whose string is no longer available is passed over, and its part of the record
          // stays blank.
          if (!s) continue;
          // The text is cut or padded to exactly the field's width, so that replace cannot shift
          // the fields behind it: at width 5, "ABCDEFG" is written as "ABCDE" and "AB" gets three
          // blanks.
          std::string v = s->substr(0, fv.width);
          v.resize(fv.width, ' ');
          buf.replace(fv.offset, fv.width, v);
        }
      }
      f.put(n, rec, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(buf.data()), buf.size()));
      return;
    }
    f.get(n, rec, std::span<uint8_t>(reinterpret_cast<uint8_t*>(buf.data()), buf.size()));
    // Without a FIELD layout the record has still been read from the file; its bytes are just not
    // handed to any variable.
    if (it == rt.fields.end()) return;
    for (const FieldVar& fv : it->second)
      if (std::string* s = rt.field_string(fv)) s->assign(buf, fv.offset, fv.width);
  }

  bool put_;
  ExprNodePtr number_, record_;
  PlacePtr var_;
};

class Field : public Instr {
 public:
  Field(ExprNodePtr number, std::vector<ExprNodePtr> widths, std::vector<PlacePtr> vars, std::vector<bool> global)
      : number_(std::move(number)), widths_(std::move(widths)), vars_(std::move(vars)), global_(std::move(global)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int n = WholeOf(rt, *number_);
    dos::FileTable& f = rt.m.files;
    if (f.mode(n) != dos::FileMode::Random) throw dos::Error(dos::kBadFileMode);
    int reclen = f.record_length(n);
    std::vector<FieldVar> list;
    uint32_t offset = 0;
    for (size_t i = 0; i < vars_.size(); ++i) {
      int32_t w = WholeOf(rt, *widths_[i]);
      if (w < 0 || w > 32767) throw dos::Error(dos::kIllegalFunctionCall);
      // The running total must stay within the record: with 128 bytes, widths 100 and 30 fail at
      // the second, since 130 is too much. The first variable has already been filled with blanks
      // by then.
      if (offset + static_cast<uint32_t>(w) > static_cast<uint32_t>(reclen)) throw dos::Error(dos::kFieldOverflow);
      std::string* s = vars_[i]->str(rt);
      // The layout keeps a raw pointer to the string, and a local string lives no longer than its
      // procedure's frame. So the frame and its serial are stored with it; a global variable gets
      // null and 0.
      const Frame* frame = global_[i] ? nullptr : rt.frame;
      list.push_back(FieldVar{s, frame, frame ? frame->serial : 0, offset, static_cast<uint32_t>(w)});
      // The variable has its full field width at once, before the first GET.
      s->assign(static_cast<size_t>(w), ' ');
      offset += static_cast<uint32_t>(w);
    }
    // Stored only when every width has passed, so a failing FIELD leaves the number's earlier
    // layout in place.
    rt.fields[n] = std::move(list);
    return pc + 1;
  }

 private:
  ExprNodePtr number_;
  std::vector<ExprNodePtr> widths_;
  std::vector<PlacePtr> vars_;
  std::vector<bool> global_;
};

class Seek : public Instr {
 public:
  Seek(ExprNodePtr number, ExprNodePtr pos) : number_(std::move(number)), pos_(std::move(pos)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    double p = pos_->number(rt);
    // Positions count from 1. The position is evaluated and checked before the file number, so its
    // error comes first when both are bad.
    if (p < 1 || p > 2147483647.0) throw dos::Error(dos::kBadRecordNumber);
    rt.m.files.seek(WholeOf(rt, *number_), RoundToLong(p));
    return pc + 1;
  }

 private:
  ExprNodePtr number_, pos_;
};

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// The directory part of a DOS name ("A:\DIR\", "" for none).
std::string DirectoryPart(const std::string& s) {
  // The colon counts as a separator too, so "A:*.BAS" gives "A:" and keeps its drive.
  size_t cut = s.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : s.substr(0, cut + 1);
}

// File operations: KILL, NAME, FILES, MKDIR, RMDIR, CHDIR.
class FileOp : public Instr {
 public:
  FileOp(front::StmtKind k, ExprNodePtr a, ExprNodePtr b) : k_(k), a_(std::move(a)), b_(std::move(b)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    dos::FileSystem& fs = rt.m.fs;
    // FILES is the one statement that may come without a name; the empty text then turns into
    // "*.*" below.
    std::string a = a_ ? Text(rt, *a_) : std::string();
    switch (k_) {
      case front::StmtKind::Kill: kill(fs, a); break;
      case front::StmtKind::Name: fs.rename(a, Text(rt, *b_)); break;
      case front::StmtKind::Files: files(rt, a.empty() ? "*.*" : a); break;
      case front::StmtKind::ChDir: fs.chdir(a); break;
      case front::StmtKind::MkDir: {
        std::filesystem::path p = fs.resolve(a);
        // The error_code overloads report failure by value, so a host error does not escape as a
        // C++ exception but becomes a BASIC error. A name that already exists, file or directory,
        // gives the same error as a failed creation.
        std::error_code ec;
        if (std::filesystem::exists(p, ec) || !std::filesystem::create_directory(p, ec))
          throw dos::Error(dos::kPathFileAccessError);
        break;
      }
      case front::StmtKind::RmDir: {
        std::filesystem::path p = fs.resolve(a);
        std::error_code ec;
        // The order picks the error: something that is not a directory is "path not found", while
        // one that still has entries or cannot be removed is an access error.
        if (!std::filesystem::is_directory(p, ec)) throw dos::Error(dos::kPathNotFound);
        if (!std::filesystem::is_empty(p, ec) || !std::filesystem::remove(p, ec))
          throw dos::Error(dos::kPathFileAccessError);
        break;
      }
      default: break;
    }
    return pc + 1;
  }

 private:
  static void kill(dos::FileSystem& fs, const std::string& name) {
    if (!HasWildcard(name)) {
      fs.remove(name);
      return;
    }
    // The matches are collected in full before the first one is deleted. The entries are joined to
    // the directory part again below, or a pattern such as "A:\TMP\*.BAK" would delete in the
    // current directory. A removal that throws ends the loop, with the earlier files already gone.
    std::vector<dos::DirEntry> found = fs.find(name);
    if (found.empty()) throw dos::Error(dos::kFileNotFound);
    std::string dir = DirectoryPart(name);
    for (const dos::DirEntry& e : found) fs.remove(dir + e.name);
  }

  // FILES: the directory, then the names in 8.3 columns, four to a line.
  static void files(Runtime& rt, const std::string& pattern) {
    dos::Screen& s = rt.m.screen;
    std::vector<dos::DirEntry> found = rt.m.fs.find(pattern, true);
    if (found.empty()) throw dos::Error(dos::kFileNotFound);
    s.print(rt.m.fs.dos_cwd());
    s.newline();
    int on_line = 0;
    for (const dos::DirEntry& e : found) {
      std::string name = basic::UCase(e.name), ext;
      size_t dot = name.rfind('.');
      // A dot in first place does not start an extension. README.TXT is split into README and TXT;
      // a name whose only dot is its first character stays whole.
      if (dot != std::string::npos && dot > 0) {
        ext = name.substr(dot + 1);
        name = name.substr(0, dot);
      }
      // Both endings are six characters wide, so each cell takes 8 + 1 + 3 + 6 = 18 columns and
      // four of them 72, which fits an 80-column line.
      std::string cell = basic::FixedWidth(name, 8) + "." + basic::FixedWidth(ext, 3) + (e.directory ? "<DIR> " : "      ");
      s.print(cell);
      if (++on_line == 4) {
        s.newline();
        on_line = 0;
      }
    }
    // Ends a partly filled line; after 4 or 8 names the loop has already done it and on_line is 0.
    if (on_line) s.newline();
    s.print(" 65536 Bytes free");
    s.newline();
  }

  front::StmtKind k_;
  ExprNodePtr a_, b_;
};


}  // namespace

InstrPtr CompileFileStatement(Compiler& c, const front::Stmt& s) {
  // An operand that was left out becomes a null pointer, and exec takes that as "not given", as
  // with LEN in OPEN or the record number in GET. Operands that exec dereferences untested
  // therefore need a check before they are built.
  auto str = [&](size_t i) { return Compiler::given(s.args, i) ? c.expr_as(s.args[i], Kind::String) : nullptr; };
  auto num = [&](size_t i) { return Compiler::given(s.args, i) ? c.expr_as(s.args[i], Kind::Double) : nullptr; };
  switch (s.kind) {
    case front::StmtKind::Open: {
      auto mode = static_cast<front::OpenMode>(s.aux);
      if (!Compiler::given(s.args, 0) || !Compiler::given(s.args, 1)) throw ModelError("OPEN without file or number");
      return std::make_unique<Open>(mode, str(0), num(1), num(2),
                                    mode == front::OpenMode::FromString ? str(3) : nullptr);
    }
    case front::StmtKind::Close: {
      std::vector<ExprNodePtr> numbers;
      // Left-out operands are dropped. If none remains, the list is empty and CLOSE acts on all
      // files.
      for (size_t i = 0; i < s.args.size(); ++i)
        if (Compiler::given(s.args, i)) numbers.push_back(num(i));
      return std::make_unique<Close>(std::move(numbers));
    }
    case front::StmtKind::Get:
    case front::StmtKind::Put: {
      if (!Compiler::given(s.args, 0)) throw ModelError("GET / PUT without a file number");
      // A null place selects the FIELD form of GET and PUT.
      PlacePtr var = s.vars.empty() ? nullptr : c.place(s.vars[0]);
      return std::make_unique<GetPut>(s.kind == front::StmtKind::Put, num(0), num(1), std::move(var));
    }
    case front::StmtKind::Field: {
      std::vector<ExprNodePtr> widths;
      std::vector<PlacePtr> vars;
      std::vector<bool> global;
      for (size_t i = 0; i < s.vars.size(); ++i) {
        // Operand 0 is the file number, so the width of variable i is operand i + 1.
        if (!Compiler::given(s.args, i + 1)) throw ModelError("FIELD without a width");
        widths.push_back(num(i + 1));
        // FIELD takes plain string variables (an array element could move).
        const front::Expr& v = s.vars[i];
        if (c.variable(v.scope, v.slot).is_array) throw dos::Error(dos::kTypeMismatch);
        PlacePtr p = c.place(v);
        // Field::exec resizes the string to its width, which only a variable-length string allows.
        if (p->kind != Kind::String) throw dos::Error(dos::kTypeMismatch);
        vars.push_back(std::move(p));
        global.push_back(v.scope == front::Scope::Global);
      }
      return std::make_unique<Field>(num(0), std::move(widths), std::move(vars), std::move(global));
    }
    case front::StmtKind::Seek:
      if (!Compiler::given(s.args, 0) || !Compiler::given(s.args, 1)) throw ModelError("SEEK without file or position");
      return std::make_unique<Seek>(num(0), num(1));
    case front::StmtKind::Kill:
    case front::StmtKind::MkDir:
    case front::StmtKind::RmDir:
    case front::StmtKind::ChDir:
      if (!Compiler::given(s.args, 0)) throw ModelError("file statement without a name");
      return std::make_unique<FileOp>(s.kind, str(0), nullptr);
    case front::StmtKind::Name:
      if (!Compiler::given(s.args, 0) || !Compiler::given(s.args, 1)) throw ModelError("NAME without both names");
      return std::make_unique<FileOp>(s.kind, str(0), str(1));
    case front::StmtKind::Files: return std::make_unique<FileOp>(s.kind, str(0), nullptr);
    default: return nullptr;
  }
}

}  // namespace qbasic::run
