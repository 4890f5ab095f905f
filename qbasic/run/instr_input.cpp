// Input statements: INPUT and LINE INPUT from the keyboard (prompt, echo, "Redo from
// start") and from files (INPUT #, LINE INPUT #).
#include <optional>

#include "basic/numbers.h"
#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/input_fields.h"

namespace qbasic::run {

namespace {

// Reads answers from the keyboard or a numbered file and stores them in BASIC variables.
// CompileInputStatement resolves the variables and lets FromFile choose between the keyboard and
// file instructions. Keyboard INPUT asks again until a line is accepted as a whole; the file forms
// first ask DeviceLine whether the number is a keyboard or console device and read the file table
// only if not. INPUT stores through Assign, which reads numbers with Val from files and with
// ParseInputNumber from typed text, taking 0 where the latter finds none.
void Assign(Runtime& rt, const Place& p, const std::string& field, bool from_file) {
  if (IsNumeric(p.kind)) {
    double v = from_file ? basic::Val(field) : ParseInputNumber(field).value_or(0);
    StoreInto(rt, p, v);
  } else {
    AssignString(rt, p, field);
  }
}

class InputKeyboard : public Instr {
 public:
  InputKeyboard(std::string prompt, bool question, bool stay, std::vector<PlacePtr> vars)
      : prompt_(std::move(prompt)), question_(question), stay_(stay), vars_(std::move(vars)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    std::vector<bool> numeric;
    for (const PlacePtr& p : vars_) numeric.push_back(IsNumeric(p->kind));
    dos::Screen& s = rt.m.screen;
    for (;;) {
      s.print(prompt_);
      if (question_) s.print("? ");
      std::string line = rt.keys.read_line(stay_);
      auto fields = SplitInputAnswer(line, numeric);
      if (fields) {
        try {
          for (size_t i = 0; i < vars_.size(); ++i) {
            // A trial conversion of all numbers before anything is stored. If two integer
            // variables are answered with 5,40000, the second overflows here, and the first has
            // not yet received its 5 when the question is asked again.
            if (numeric[i]) ConvertNumber(ParseInputNumber((*fields)[i]).value_or(0), vars_[i]->kind);
          }
          for (size_t i = 0; i < vars_.size(); ++i) Assign(rt, *vars_[i], (*fields)[i], false);
          return pc + 1;
        } catch (const dos::Error& e) {
          // Only overflow leads to a new try; any other error goes on to the program.
          if (e.code != dos::kOverflow) throw;
          s.print("Overflow");
          s.newline();
        }
      }
      if (stay_) s.newline();
      s.print("Redo from start");
      s.newline();
    }
  }

 private:
  std::string prompt_;
  bool question_, stay_;
  std::vector<PlacePtr> vars_;
};

// LINE INPUT # from KYBD:: the keys up to Enter, not shown; extended keys are dropped.
std::string KeyboardLine(Runtime& rt) {
  std::string line;
  // Keys beyond 255 characters are dropped, but the loop still waits for Enter.
  for (std::string k = rt.keys.wait_key(); k != "\r"; k = rt.keys.wait_key())
    if (k.size() == 1 && line.size() < 255) line += k;
  return line;
}

// A line from the keyboard device file number n names (KYBD: unseen, CONS: echoed); null
// when n is an ordinary file.
std::optional<std::string> DeviceLine(Runtime& rt, int n) {
  const dos::DeviceKind device = rt.m.files.device(n);
  if (device == dos::DeviceKind::Console) return rt.keys.read_line(false);
  if (device == dos::DeviceKind::Keyboard) return KeyboardLine(rt);
  return std::nullopt;
}

// INPUT # from the keyboard: each line gives as many of the fields as it holds (the
// most that read as the variables want), the next line the rest.
void InputFromKeyboard(Runtime& rt, std::string line, int n, const std::vector<PlacePtr>& vars) {
  for (size_t next = 0; next < vars.size();) {
    size_t taken = 0;
    for (size_t count = vars.size() - next; count > 0 && taken == 0; --count) {
      std::vector<bool> numeric;
      for (size_t i = next; i < next + count; ++i) numeric.push_back(IsNumeric(vars[i]->kind));
      if (auto fields = SplitInputAnswer(line, numeric)) {
        for (size_t i = 0; i < count; ++i) Assign(rt, *vars[next + i], (*fields)[i], false);
        taken = count;
      }
    }
    // A line no field can be read from gives the next variable its empty value.
    if (taken == 0) {
      // Using up one variable here makes sure the outer loop moves on. A number becomes 0, a
      // string empty.
      Assign(rt, *vars[next], "", false);
      taken = 1;
    }
    next += taken;
    // The dereference relies on n being a device, which holds because InputFile calls this only
    // after DeviceLine gave a line. A further line is awaited only while variables are left.
    if (next < vars.size()) line = *DeviceLine(rt, n);
  }
}

class InputFile : public Instr {
 public:
  InputFile(ExprNodePtr file, std::vector<PlacePtr> vars) : file_(std::move(file)), vars_(std::move(vars)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    int n = WholeOf(rt, *file_);
    if (std::optional<std::string> line = DeviceLine(rt, n)) {
      InputFromKeyboard(rt, *line, n, vars_);
      return pc + 1;
    }
    // Fields are read and stored one by one, so an error part way leaves the earlier variables
    // already changed.
    for (const PlacePtr& p : vars_) Assign(rt, *p, ReadFileField(rt.m.files, n, IsNumeric(p->kind)), true);
    return pc + 1;
  }

 private:
  ExprNodePtr file_;
  std::vector<PlacePtr> vars_;
};

class LineInputKeyboard : public Instr {
 public:
  LineInputKeyboard(std::string prompt, bool stay, PlacePtr var) : prompt_(std::move(prompt)), stay_(stay), var_(std::move(var)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    rt.m.screen.print(prompt_);
    // Any line is accepted as it stands, so there is no retry loop, and no question mark is added
    // to the prompt.
    std::string line = rt.keys.read_line(stay_);
    AssignString(rt, *var_, line);
    return pc + 1;
  }

 private:
  std::string prompt_;
  bool stay_;
  PlacePtr var_;
};

class LineInputFile : public Instr {
 public:
  LineInputFile(ExprNodePtr file, PlacePtr var) : file_(std::move(file)), var_(std::move(var)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    const int n = WholeOf(rt, *file_);
    std::optional<std::string> line = DeviceLine(rt, n);
    // The file is read only when there was no device line; an empty device line still counts as
    // one.
    AssignString(rt, *var_, line ? *line : rt.m.files.line_input(n));
    return pc + 1;
  }

 private:
  ExprNodePtr file_;
  PlacePtr var_;
};

bool FromFile(const front::Stmt& s) {
  // The empty test must come before args[0] is touched. If no file number is given, the statement
  // falls back to the keyboard form.
  return s.aux == 2 && !s.args.empty() && s.args[0].kind != front::ExprKind::Omitted;
}

}  // namespace

InstrPtr CompileInputStatement(Compiler& c, const front::Stmt& s) {
  // Leaves before any variable is resolved, so statements of other kinds pass through without side
  // effects here.
  if (s.kind != front::StmtKind::Input && s.kind != front::StmtKind::LineInput) return nullptr;
  std::vector<PlacePtr> vars;
  for (const front::Expr& v : s.vars) {
    PlacePtr p = c.place(v);
    // INPUT fills single values, so a whole record variable is refused at compile time.
    if (p->kind == Kind::Record) throw dos::Error(dos::kTypeMismatch);
    vars.push_back(std::move(p));
  }
  bool stay = (s.flags & front::kNoNewline) != 0;
  switch (s.kind) {
    case front::StmtKind::Input:
      if (FromFile(s)) return std::make_unique<InputFile>(c.expr_as(s.args[0], Kind::Long), std::move(vars));
      return std::make_unique<InputKeyboard>(s.text, (s.flags & front::kPromptQuestion) != 0, stay, std::move(vars));
    case front::StmtKind::LineInput:
      if (vars.empty()) throw ModelError("LINE INPUT without a variable");
      // LINE INPUT takes the raw line, so its variable has to be a string kind; only the first
      // variable is used.
      if (!IsStringy(vars[0]->kind)) throw dos::Error(dos::kTypeMismatch);
      if (FromFile(s)) return std::make_unique<LineInputFile>(c.expr_as(s.args[0], Kind::Long), std::move(vars[0]));
      return std::make_unique<LineInputKeyboard>(s.text, stay, std::move(vars[0]));
    default: return nullptr;
  }
}

}  // namespace qbasic::run
