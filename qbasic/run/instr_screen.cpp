// Output and screen statements: PRINT / LPRINT / PRINT # (with USING, TAB, SPC), WRITE,
// LOCATE, COLOR, CLS, VIEW PRINT, WIDTH, SCREEN, BEEP, SOUND and PLAY.
#include <optional>

#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/print_writer.h"

namespace qbasic::run {

namespace {

// One element of a PRINT list. expr is null for a Comma and set for the other kinds, which is why
// Emit dereferences it without a test.
struct Item {
  front::PrintItemKind kind;
  ExprNodePtr expr;
};

// Evaluates and writes the items one at a time, left to right, so when a later expression raises
// an error the earlier items have already gone to the writer. buf is scratch space for sval and is
// emptied before each string item.
void Emit(Runtime& rt, const std::vector<Item>& items, PrintWriter& w) {
  std::string buf;
  for (const Item& it : items) {
    switch (it.kind) {
      case front::PrintItemKind::Value:
        if (it.expr->kind == Kind::String) {
          buf.clear();
          w.string(it.expr->sval(rt, buf));
        } else {
          w.number(it.expr->number(rt), NumKindOf(it.expr->kind));
        }
        break;
      case front::PrintItemKind::Comma: w.comma(); break;
      case front::PrintItemKind::Tab: w.tab(it.expr->number(rt)); break;
      case front::PrintItemKind::Spc: w.spc(it.expr->number(rt)); break;
      case front::PrintItemKind::Using: {
        buf.clear();
        // The format goes over as a string of its own, because the next string item clears and
        // reuses buf.
        w.using_format(std::string(it.expr->sval(rt, buf)));
        break;
      }
    }
  }
}

// 0 means that no width applies. It is returned for a number without an entry, and Width also
// stores 0 for a width of 255.
int FileWidth(Runtime& rt, int n) {
  auto it = rt.file_width.find(n);
  return it == rt.file_width.end() ? 0 : it->second;
}

// PRINT # and WRITE # to file number n: an open file, or the screen or printer it names.
template <class Fn>
void ToFileOrDevice(Runtime& rt, int n, Fn&& fn) {
  const dos::DeviceKind device = rt.m.files.device(n);
  if (device == dos::DeviceKind::Screen || device == dos::DeviceKind::Console ||
      device == dos::DeviceKind::Printer) {
    // A screen, console or printer opened for input cannot be written to; the test comes before
    // fn, so nothing has been output when the error is raised.
    if (rt.m.files.mode(n) == dos::FileMode::Input) throw dos::Error(dos::kBadFileMode);
    if (device == dos::DeviceKind::Printer) {
      // The device object lasts for one statement only. rt.printer outlives it and carries the
      // width set by WIDTH to the next statement, while flush sends on the output before the
      // object goes.
      PrinterDevice d(rt.m.printer, rt.printer);
      fn(d);
      d.flush();
    } else {
      ScreenDevice d(rt.m.screen, rt.m.speaker);
      fn(d);
    }
    return;
  }
  FileDevice d(rt.m.files, n, FileWidth(rt, n));
  fn(d);
  d.flush();
}

// device_ selects the target: 0 the screen, 1 the printer, any other value the file number in
// file_. CompileScreenStatement sets file_ only for device 2, so the first two cases must not
// touch it.
class Print : public Instr {
 public:
  Print(int device, ExprNodePtr file, std::vector<Item> items, bool newline)
      : device_(device), file_(std::move(file)), items_(std::move(items)), newline_(newline) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    switch (device_) {
      case 0: {
        ScreenDevice d(rt.m.screen, rt.m.speaker);
        PrintWriter w(d);
        Emit(rt, items_, w);
        w.finish(newline_);
        break;
      }
      case 1: {
        PrinterDevice d(rt.m.printer, rt.printer);
        PrintWriter w(d);
        Emit(rt, items_, w);
        w.finish(newline_);
        d.flush();
        break;
      }
      default: {
        // The file number is worked out before any item, so an error in it comes before any
        // output.
        int n = WholeOf(rt, *file_);
        // The writer is built on whichever device ToFileOrDevice picks, so files, screen and
        // printer share the same item handling.
        ToFileOrDevice(rt, n, [&](OutputDevice& d) {
          PrintWriter w(d);
          Emit(rt, items_, w);
          w.finish(newline_);
        });
        break;
      }
    }
    return pc + 1;
  }

 private:
  int device_;
  ExprNodePtr file_;
  std::vector<Item> items_;
  bool newline_;
};

// WRITE: values separated by commas, strings in quotes, numbers without the sign blank.
class Write : public Instr {
 public:
  Write(ExprNodePtr file, std::vector<ExprNodePtr> values) : file_(std::move(file)), values_(std::move(values)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // The whole line is built before anything is sent, so an error in any value leaves nothing
    // written. WRITE 1, "a" builds 1,"a" and an empty value list gives just a line end.
    std::string line, buf;
    for (size_t i = 0; i < values_.size(); ++i) {
      if (i) line += ',';
      const ExprNode& v = *values_[i];
      if (v.kind == Kind::String) {
        buf.clear();
        line += '"';
        line += v.sval(rt, buf);
        line += '"';
      } else {
        line += WriteNumber(v.number(rt), NumKindOf(v.kind));
      }
    }
    if (!file_) {
      ScreenDevice d(rt.m.screen, rt.m.speaker);
      d.text(line);
      d.line_end();
      return pc + 1;
    }
    // Unlike in Print, the file number is evaluated after the values.
    ToFileOrDevice(rt, WholeOf(rt, *file_), [&](OutputDevice& d) {
      d.text(line);
      d.line_end();
    });
    return pc + 1;
  }

 private:
  ExprNodePtr file_;
  std::vector<ExprNodePtr> values_;
};

// An argument left out gives nullopt, which keeps it apart from an explicit 0; LOCATE , , 0 hides
// the cursor while LOCATE 5 leaves its visibility alone.
std::optional<int32_t> Arg(Runtime& rt, const ExprNodePtr& e) {
  if (!e) return std::nullopt;
  return WholeOf(rt, *e);
}

// a_ has five slots, filled by Optionals: row, column, cursor visibility, cursor start and cursor
// stop. Slots left out are null but present, so indexing needs no size check.
class Locate : public Instr {
 public:
  explicit Locate(std::vector<ExprNodePtr> a) : a_(std::move(a)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    dos::Screen& s = rt.m.screen;
    // All five arguments are evaluated before the screen is touched, so an error in a later
    // expression leaves the cursor where it was.
    auto row = Arg(rt, a_[0]), col = Arg(rt, a_[1]), cursor = Arg(rt, a_[2]);
    auto start = Arg(rt, a_[3]), stop = Arg(rt, a_[4]);
    if (row || col) {
      int r = row.value_or(s.row());
      int c = col.value_or(s.col());
      // Rows of the text window, and row 25, are reachable.
      bool in_window = r >= s.window_top() && r <= s.window_bottom();
      // The extra row is the last one of the current mode, so it is 43 on a 43-row screen. With a
      // window of rows 5 to 10 on 25 rows, rows 5 to 10 and 25 pass and row 12 is refused. A row
      // left out takes the current row and goes through the same test.
      if (!(in_window || r == s.rows()) || c < 1 || c > s.cols()) throw dos::Error(dos::kIllegalFunctionCall);
      s.locate(r, c);
    }
    if (cursor) {
      if (*cursor != 0 && *cursor != 1) throw dos::Error(dos::kIllegalFunctionCall);
      s.set_cursor_visible(*cursor == 1);
    }
    if (start || stop) {
      // With only a start given, the stop equals it: a start of 7 gives the shape 7 to 7. With
      // only a stop given, the current start is kept.
      int a = start.value_or(s.cursor_start());
      int b = stop.value_or(start ? *start : s.cursor_stop());
      s.set_cursor_shape(a, b);
    }
    return pc + 1;
  }

 private:
  std::vector<ExprNodePtr> a_;
};

class Color : public Instr {
 public:
  explicit Color(std::vector<ExprNodePtr> a) : a_(std::move(a)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    auto fg = Arg(rt, a_[0]), bg = Arg(rt, a_[1]), border = Arg(rt, a_[2]);
    // Every value is checked before any is applied, so a bad border leaves the colours unchanged
    // too. The foreground runs to 31 because 16 to 31 are the blinking forms of colours 0 to 15 in
    // text mode.
    if ((fg && (*fg < 0 || *fg > 31)) || (bg && (*bg < 0 || *bg > 15)) || (border && (*border < 0 || *border > 15)))
    throw dos::Error(dos::kIllegalFunctionCall);
    // -1 marks a colour that was left out. The border has its own call and is set only when given.
    rt.m.screen.color(fg.value_or(-1), bg.value_or(-1));
    if (border) rt.m.screen.set_border(*border);
    return pc + 1;
  }

 private:
  std::vector<ExprNodePtr> a_;
};

// CLS 0 clears through clear_all, CLS 2 blanks the text window cell by cell, and both CLS 1 and a
// plain CLS use the screen's own cls.
class Cls : public Instr {
 public:
  explicit Cls(ExprNodePtr how) : how_(std::move(how)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    dos::Screen& s = rt.m.screen;
    auto how = Arg(rt, how_);
    if (how && (*how < 0 || *how > 2)) throw dos::Error(dos::kIllegalFunctionCall);
    if (how && *how == 0) {
      s.clear_all();
    } else if (how && *how == 2) {
      // The text window only, never row 25 unless it is part of the window.
      for (int r = s.window_top(); r <= s.window_bottom(); ++r)
        for (int c = 1; c <= s.cols(); ++c) s.put(r, c, ' ', s.attribute());
      // The loop above writes cells by position, so the cursor is placed at the window's top left
      // corner separately.
      s.locate(s.window_top(), 1);
    } else {
      s.cls();
    }
    return pc + 1;
  }

 private:
  ExprNodePtr how_;
};

// A null top_ means VIEW PRINT without limits and resets the window. The compile step passes both
// limits or neither, so a set top_ guarantees that bottom_ can be dereferenced.
class ViewPrint : public Instr {
 public:
  ViewPrint(ExprNodePtr top, ExprNodePtr bottom) : top_(std::move(top)), bottom_(std::move(bottom)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    if (!top_) {
      rt.m.screen.view_print_reset();
      return pc + 1;
    }
    rt.m.screen.view_print(WholeOf(rt, *top_), WholeOf(rt, *bottom_));
    return pc + 1;
  }

 private:
  ExprNodePtr top_, bottom_;
};

// what_ is 0 for the screen, 1 for the printer and 2 for a file number or device name; in the last
// case the kind of a_ tells the two apart, a string being a name.
class Width : public Instr {
 public:
  Width(int what, ExprNodePtr a, ExprNodePtr b) : what_(what), a_(std::move(a)), b_(std::move(b)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    if (what_ == 0) {
      screen(rt, Arg(rt, a_), Arg(rt, b_));
    } else if (what_ == 1) {
      printer(rt, WholeOf(rt, *a_));
    } else if (a_->kind == Kind::String) {
      std::string buf;
      std::string dev(a_->sval(rt, buf));
      // Names are compared in upper case and by prefix, so "lpt1:" and "LPT1" both match. The cast
      // to unsigned char is needed because toupper is undefined for negative char values.
      for (char& ch : dev) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      int32_t w = WholeOf(rt, *b_);
      // A name that is neither LPT1 nor SCRN has its width range-checked, and nothing is stored
      // for it.
      if (dev.rfind("LPT1", 0) == 0) printer(rt, w);
      else if (dev.rfind("SCRN", 0) == 0) screen(rt, w, std::nullopt);
      else if (w < 1 || w > 255) throw dos::Error(dos::kIllegalFunctionCall);
    } else {
      int32_t n = WholeOf(rt, *a_);
      int32_t w = WholeOf(rt, *b_);
      if (w < 1 || w > 255) throw dos::Error(dos::kIllegalFunctionCall);
      // Called for its error alone, as the column is not used. It must precede the assignment so
      // that a number that is not open gets no width entry.
      rt.m.files.column(n);  // error 52 when the file is not open
      // 255 becomes 0, the value FileWidth gives for a file without a width, so WIDTH #1, 255
      // undoes an earlier WIDTH #1, 40.
      rt.file_width[n] = w == 255 ? 0 : w;
    }
    return pc + 1;
  }

 private:
  // The text modes: 40 or 80 columns, 25, 43 or 50 rows.
  static void screen(Runtime& rt, std::optional<int32_t> cols, std::optional<int32_t> rows) {
    dos::Screen& s = rt.m.screen;
    // A dimension left out keeps its current value, so WIDTH , 43 changes the rows alone.
    s.set_mode(cols.value_or(s.cols()), rows.value_or(s.rows()));
  }
  // Serves both WIDTH LPRINT and WIDTH "LPT1:". Here 255 is stored as it is, not turned into 0 as
  // for files.
  static void printer(Runtime& rt, int32_t w) {
    if (w < 1 || w > 255) throw dos::Error(dos::kIllegalFunctionCall);
    rt.printer.width = w;
  }
  int what_;
  ExprNodePtr a_, b_;
};

// SCREEN mode, colour, apage, vpage: only text mode 0, with its video pages. A visual
// page left out is the active one.
class ScreenMode : public Instr {
 public:
  explicit ScreenMode(std::vector<ExprNodePtr> a) : a_(std::move(a)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    auto mode = Arg(rt, a_[0]), colour = Arg(rt, a_[1]), active = Arg(rt, a_[2]), visual = Arg(rt, a_[3]);
    if (mode && *mode != 0) throw dos::Error(dos::kIllegalFunctionCall);
    // The colour argument is range-checked and has no further effect.
    if (colour && (*colour < 0 || *colour > 255)) throw dos::Error(dos::kIllegalFunctionCall);
    dos::Screen& s = rt.m.screen;
    if (active || visual) {
      int a = static_cast<int>(active.value_or(s.active_page()));
      // SCREEN , , 1 makes page 1 both active and visible; SCREEN , , , 2 shows page 2 while
      // output stays on the active page.
      s.set_pages(a, static_cast<int>(visual.value_or(active ? a : s.visual_page())));
    }
    return pc + 1;
  }

 private:
  std::vector<ExprNodePtr> a_;
};

class Pcopy : public Instr {
 public:
  Pcopy(ExprNodePtr from, ExprNodePtr to) : from_(std::move(from)), to_(std::move(to)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    // The page numbers are passed on without a range test here.
    rt.m.screen.copy_page(WholeOf(rt, *from_), WholeOf(rt, *to_));
    return pc + 1;
  }

 private:
  ExprNodePtr from_, to_;
};

class Beep : public Instr {
 public:
  int32_t exec(Runtime& rt, int32_t pc) const override {
    rt.m.speaker.beep();
    return pc + 1;
  }
};

class Sound : public Instr {
 public:
  Sound(ExprNodePtr f, ExprNodePtr d) : f_(std::move(f)), d_(std::move(d)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    double f = f_->number(rt);
    double d = d_->number(rt);
    // Both values are doubles and compared unrounded, so a frequency of 36.9 is refused and not
    // taken as 37. The duration is in clock ticks, about 18.2 to the second.
    if (f < 37 || f > 32767 || d < 0 || d > 65535) throw dos::Error(dos::kIllegalFunctionCall);
    rt.m.present();
    rt.m.speaker.tone(f, d);
    return pc + 1;
  }

 private:
  ExprNodePtr f_, d_;
};

// PLAY has no music on this machine: the string is evaluated (so its errors still show)
// and nothing sounds.
class Play : public Instr {
 public:
  explicit Play(ExprNodePtr tune) : tune_(std::move(tune)) {}
  int32_t exec(Runtime& rt, int32_t pc) const override {
    std::string buf;
    tune_->sval(rt, buf);
    return pc + 1;
  }

 private:
  ExprNodePtr tune_;
};


// Returns exactly n entries however many arguments the statement has, which Locate and Color rely
// on when they index their slots.
std::vector<ExprNodePtr> Optionals(Compiler& c, const std::vector<front::Expr>& args, size_t n) {
  std::vector<ExprNodePtr> out;
  for (size_t i = 0; i < n; ++i) out.push_back(c.optional(args, i, Kind::Long));
  return out;
}

}  // namespace

// Builds the instruction for a statement kind handled here and returns null for any other kind, as
// CompileProgramStatement does. Argument counts and types that the exec methods take for granted
// are checked here.
InstrPtr CompileScreenStatement(Compiler& c, const front::Stmt& s) {
  switch (s.kind) {
    case front::StmtKind::Print: {
      std::vector<Item> items;
      for (const front::PrintItem& it : s.items) {
        Item i{it.kind, nullptr};
        if (it.kind != front::PrintItemKind::Comma) {
          i.expr = c.expr(it.expr);
          const bool is_string = i.expr->kind == Kind::String;
          // USING needs a string, and TAB and SPC need a number. Checking at compile time lets
          // Emit call sval or number on them directly.
          if (it.kind == front::PrintItemKind::Using && !is_string) throw dos::Error(dos::kTypeMismatch);
          if ((it.kind == front::PrintItemKind::Tab || it.kind == front::PrintItemKind::Spc) && is_string)
            throw dos::Error(dos::kTypeMismatch);
        }
        items.push_back(std::move(i));
      }
      int device = s.aux;
      // args[0] holds a file number only for device 2; otherwise file stays null.
      ExprNodePtr file = device == 2 ? c.expr_as(s.args.at(0), Kind::Long) : nullptr;
      return std::make_unique<Print>(device, std::move(file), std::move(items), (s.flags & front::kNewline) != 0);
    }
    case front::StmtKind::Write: {
      ExprNodePtr file = c.optional(s.args, 0, Kind::Long);
      std::vector<ExprNodePtr> values;
      // Slot 0 belongs to the file number even when it is left out, so the values start at 1.
      for (size_t i = 1; i < s.args.size(); ++i) values.push_back(c.expr(s.args[i]));
      return std::make_unique<Write>(std::move(file), std::move(values));
    }
    case front::StmtKind::Locate: return std::make_unique<Locate>(Optionals(c, s.args, 5));
    case front::StmtKind::Color: return std::make_unique<Color>(Optionals(c, s.args, 3));
    case front::StmtKind::Cls: return std::make_unique<Cls>(c.optional(s.args, 0, Kind::Long));
    case front::StmtKind::ViewPrint:
      // An omitted first limit, or fewer than two arguments, selects the reset form.
      if (s.args.size() >= 2 && s.args[0].kind != front::ExprKind::Omitted)
        return std::make_unique<ViewPrint>(c.expr_as(s.args[0], Kind::Long), c.expr_as(s.args[1], Kind::Long));
      return std::make_unique<ViewPrint>(nullptr, nullptr);
    case front::StmtKind::Width: {
      if (s.aux == 2) {
        if (s.args.size() < 2) throw ModelError("WIDTH # without width");
        ExprNodePtr a = c.expr(s.args[0]);
        // A string is kept as a device name and anything else becomes a Long file number, so
        // Width::exec can decide by kind.
        if (a->kind != Kind::String) a = c.convert(std::move(a), front::TypeRef::Long());
        return std::make_unique<Width>(2, std::move(a), c.expr_as(s.args[1], Kind::Long));
      }
      // The printer branch of Width::exec dereferences its width without a test, so a missing one
      // must be refused here.
      if (s.aux == 1 && (s.args.empty() || s.args[0].kind == front::ExprKind::Omitted))
        throw ModelError("WIDTH LPRINT without width");
      return std::make_unique<Width>(s.aux, c.optional(s.args, 0, Kind::Long), c.optional(s.args, 1, Kind::Long));
    }
    case front::StmtKind::Screen: {
      std::vector<ExprNodePtr> a;
      // All four slots are always filled, with null for those left out, because ScreenMode reads
      // each by index.
      for (size_t i = 0; i < 4; ++i) a.push_back(c.optional(s.args, i, Kind::Long));
      return std::make_unique<ScreenMode>(std::move(a));
    }
    case front::StmtKind::Pcopy:
      return std::make_unique<Pcopy>(c.expr_as(s.args[0], Kind::Long), c.expr_as(s.args[1], Kind::Long));
    case front::StmtKind::Beep: return std::make_unique<Beep>();
    case front::StmtKind::Sound:
      if (s.args.size() < 2) throw ModelError("SOUND needs two arguments");
      return std::make_unique<Sound>(c.expr_as(s.args[0], Kind::Double), c.expr_as(s.args[1], Kind::Double));
    case front::StmtKind::Play:
      if (s.args.empty()) throw ModelError("PLAY without a tune");
      return std::make_unique<Play>(c.expr_as(s.args[0], Kind::String));
    default: return nullptr;
  }
}

}  // namespace qbasic::run
