// The generated lines that report and inquiry programs share (see listing_code.h).
#include "gen/listing_code.h"

#include "basic/numbers.h"
#include "basic/text.h"
#include "gen/data_file_fit.h"

namespace jex::gen {

namespace {

const std::string q = "\"";

std::string Quoted(std::string_view text) { return q + LiteralText(text) + q; }

// The heading of the field list: the first 7 characters of the report title, its first
// "^" among them made a blank.
std::string FieldListHeading(const ListingField& f) {
  // The cut comes before the search, so a "^" from the eighth character on has no effect:
  // "UNIT^PRICE" becomes "UNIT PR".
  std::string h = f.report_title.substr(0, 7);
  const size_t caret = h.find('^');
  if (caret != std::string::npos) h[caret] = ' ';
  return h;
}

// The variable that holds a numeric sort value while its key text is built: of the
// field's precision, so that its printed form is the field's own.
std::string SortNumber(const ListingField& f) { return f.type_name == "SINGLE" ? "sortnum!" : "sortnum#"; }

// The lines that turn a numeric sort field into a text that sorts like the number: the
// value, or for a negative value 10 ^ length plus the value, right-aligned on its point in
// slen characters with plen places; a negative key then starts with character 0.
void NumericSortKey(const ListingPlan& plan, const ListingField& f, const LineSink& write) {
  // With length 3 and 2 decimals, slen is 9 and plen 3, which puts the point at position 6. The
  // value 12.5 prints as " 12.5", gets two blanks before it and two zeros after it, and ends as "
  // 12.500". All keys of the field have this one width and point position, so comparing them as
  // text compares the numbers.
  const std::string v = FieldReference(plan, f);
  const std::string n = SortNumber(f);
  const std::string s = f.var + "$";
  const std::string slen = Plain(f.length + f.decimals + 4);
  write("   " + n + " = " + v);
  // Adding the power of ten turns the order of negative values round to suit a text comparison: at
  // length 3, -10 becomes 990 and -5 becomes 995, so -10 sorts first.
  write("   IF " + n + " < 0 THEN " + n + " = 1" + std::string(static_cast<size_t>(std::max(f.length, 0)), '0') +
        " + " + n);
  write("   dot = INSTR(STR$(" + n + "), " + q + "." + q + ")");
  write("   plen =" + Signed(f.decimals + 1) + ": slen = " + slen);
  write("   IF dot <> 0 THEN");
  write("      wk1$ = MID$(STR$(" + n + "), 1, dot - 1)");
  // Keeping at most plen digits after the point also keeps adjdot from falling below zero, which
  // STRING$ would reject as a count.
  write("      wk2$ = MID$(STR$(" + n + "), dot + 1, plen)");
  write("      wk$ = wk1$ + " + q + "." + q + " + wk2$");
  write("   ELSE");
  write("      wk$ = STR$(" + n + ")");
  write("   END IF");
  write("   l = len(wk$)");
  write("   dot = INSTR(wk$, " + q + "." + q + ")");
  write("   adjdot = plen + dot - l");
  // A whole number has no point, so one more zero is appended and the first of them is overwritten
  // by the point below: " 7" grows to "    70000" and then becomes "    7.000".
  write("   IF dot = 0 THEN adjdot = plen + 1");
  write("   " + s + " = " + "STRING$(slen - l - adjdot, " + q + " " + q + ") + wk$");
  write("   " + s + " = " + s + " + STRING$(adjdot, " + q + "0" + q + ") ");
  write("   IF dot = 0 THEN MID$(" + s + ", slen - plen) = " + q + "." + q);
  // STR$ prints a fraction below one without a leading zero. Filling the blank before the point
  // turns ".500" into "0.500", so that it lines up with other keys.
  write("   IF MID$(" + s + ", slen - plen - 1, 1) = " + q + " " + q + " THEN");
  write("      MID$(" + s + ", slen - plen - 1) = " + q + "0" + q);
  write("   END IF");
  // The test reads the field itself, because the sort number has already been made positive by the
  // power of ten. CHR$(0) sorts before the blank that starts a positive key.
  write("   IF " + v + " < 0 THEN MID$(" + s + ", 1) = CHR$(0)");
}

}  // namespace

void EmitDeclareLines(const ListingPlan& plan, const LineSink& write) {
  if (HasSubtotals(plan.mode)) write("DECLARE SUB subtotal ()");
  if (HasTotals(plan.mode)) write("DECLARE SUB total ()");
}

void EmitRecordTypeFields(const ListingPlan& plan, const LineSink& write) {
  for (const ListingField& f : plan.record_fields) {
    // Work fields are not stored in the data file; a member for one would shift the fields after
    // it and change the record length.
    if (f.work) continue;
    std::string line = "   " + f.var + " AS " + f.type_name;
    if (f.text) line += " * " + f.length_text;
    write(line);
  }
}

void EmitSortField(const ListingPlan& plan, const LineSink& write) {
  long width = 0;
  // A numeric field's share must equal slen in NumericSortKey, or keys would be cut or padded. A
  // text field of 20 and a number of length 5 with 2 decimals give 20 + 11 = 31.
  for (const ListingField& f : plan.sort) width += f.text ? f.length : f.length + f.decimals + 4;
  write("   sort AS STRING *" + Signed(width));
}

void EmitDimensions(const ListingPlan& plan, MaskTable& masks, const LineSink& write) {
  const long n = static_cast<long>(plan.print.size());
  write("DIM SHARED sorn$(1 TO " + Plain(n) + ")");
  for (const ListingField& f : plan.print) {
    if (f.blank() || f.text) continue;
    if (masks.Register(FormatName(f))) write("DIM SHARED " + FormatName(f));
    if (plan.Totalled(f) && masks.Register(TotalFormatName(f))) write("DIM SHARED " + TotalFormatName(f));
  }
  write("DIM SHARED " + plan.record + " AS rectype");
  // Headings keep the field's position in the print list, so a blank field leaves a gap in the
  // numbers, and fields from the tenth on get none.
  for (long i = 1; i <= n && i <= 9; ++i) {
    const ListingField& f = plan.print[static_cast<size_t>(i - 1)];
    if (!f.blank()) write("hd$(" + Plain(i) + ") = " + Quoted(FieldListHeading(f)));
  }
  for (long i = 1; i <= n; ++i) {
    const ListingField& f = plan.print[static_cast<size_t>(i - 1)];
    // Blank fields are marked "S" too, so sorn$ has a value at every position.
    write("sorn$(" + Plain(i) + ") = " + q + (f.blank() || f.text ? "S" : "N") + q);
  }
  for (const std::string& name : masks.names()) {
    const size_t dot = name.find('.');
    // The size is read back from the name: digits from the second character up to the point, then
    // up to two places after it. 6.2 gives seven "#", a point and two more.
    const long digits = static_cast<long>(basic::Val(name.substr(1, dot - 1)));
    const long places = static_cast<long>(basic::Val(name.substr(dot + 1, 2)));
    std::string mask(static_cast<size_t>(std::max(digits + 1, 1L)), '#');
    if (places > 0) mask += "." + std::string(static_cast<size_t>(places), '#');
    write(name + " = " + q + mask + q);
  }
  const std::vector<ListingField> accumulated = plan.Accumulated();
  // The sums are SHARED so that the subtotal and total procedures can reach them, and the S and T
  // prefixes keep the two sets apart.
  if (HasSubtotals(plan.mode))
    for (const ListingField& f : accumulated) write("DIM SHARED S" + f.var + "#");
  if (HasTotals(plan.mode))
    for (const ListingField& f : accumulated) write("DIM SHARED T" + f.var + "#");
}

void EmitDataFileOpen(const ListingPlan& plan, const LineSink& write) {
  write("OPEN " + Quoted(plan.data_file) + " FOR RANDOM AS #1 LEN = LEN(" + plan.record + ")");
}

void EmitRecordCount(const ListingPlan& plan, const LineSink& write) {
  // Integer division leaves out a partial record at the end: 1050 bytes in records of 100 count as
  // 10, and the misfit test then fills readonly$.
  write("numofrec = LOF(1) \\ LEN(" + plan.record + ")");
  write("IF " + DataFileMisfitTest(plan.record, 1) + " THEN readonly$ = " + q + std::string(kDataFileMisfitWarning) + q);
}

void EmitIndexRead(const ListingPlan& plan, const LineSink& write) { write("   GET #1, i, " + plan.record); }

void EmitSortKey(const ListingPlan& plan, const LineSink& write) {
  std::string terms;
  for (const ListingField& f : plan.sort) {
    if (f.text) {
      terms += " + UCASE$(" + FieldReference(plan, f) + ")";
    } else {
      // This writes its lines at once, while the terms are only collected, so each numeric key
      // text is built before the assignment that joins it.
      NumericSortKey(plan, f, write);
      terms += " + " + f.var + "$";
    }
  }
  // Dropping two characters removes the first " +" but keeps the blank after it.
  write("   index(i).sort =" + terms.substr(terms.empty() ? 0 : 2));
}

void EmitTitle(const ListingPlan& plan, const LineSink& write) {
  std::string t = basic::RTrim(plan.title);
  // 27 characters and three dots make exactly 30, which the centring then places at column 25.
  if (t.size() > 30) t = t.substr(0, 27) + "...";
  write("LOCATE 2," + Signed((80 - static_cast<long>(t.size())) / 2));
  write("COLOR 0, 3: PRINT " + Quoted(basic::RTrim(t)));
}

void EmitProgramName(const ListingPlan& plan, const LineSink& write) {
  write("PRINT " + q + "Program name:       " + q + "; " + Quoted(basic::UCase(basic::FixedWidth(plan.program_name, 8))));
}

void EmitDataFileName(const ListingPlan& plan, const LineSink& write) {
  write("PRINT " + q + "Data file name:     " + q + "; " + Quoted(basic::UCase(plan.data_file)));
}

void EmitRecordRead(const ListingPlan& plan, const LineSink& write) {
  write("GET #1, index(i).recnum, " + plan.record);
  // Deleted records are still in the index and are skipped here, so the generated program must
  // have a label nex inside its read loop.
  write("IF " + plan.record + ".sts = " + q + "D" + q + " THEN GOTO nex");
}

std::string BreakCopy(const ListingField& f) { return (f.work ? "brk" : "") + f.var + (f.text ? "$" : "#"); }

std::string BreakCopyLine(const ListingPlan& plan, const ListingField& f) {
  const std::string ref = FieldReference(plan, f);
  return BreakCopy(f) + " = " + (f.text ? "UCASE$(" + ref + ")" : ref);
}

namespace {

std::string BreakChanged(const ListingPlan& plan, const ListingField& f) {
  const std::string ref = FieldReference(plan, f);
  // Both sides are upper-cased, so "Smith" followed by "SMITH" is no break.
  if (f.text) return "UCASE$(" + ref + ") <> UCASE$(" + BreakCopy(f) + ")";
  return ref + " <> " + BreakCopy(f);
}

}  // namespace

void EmitBreakCode(const ListingPlan& plan, const BreakStyle& style, const LineSink& write) {
  if (plan.mode == ListingMode::Subtotals) {
    // While the flag is not empty the whole block is passed over, so no break is tested.
    write("IF " + style.first_flag + " = " + q + q + " THEN");
    for (const ListingField& b : plan.breaks) {
      // The first changed field sets broke$, which stops the later ones: if two break fields
      // change on one record, subtotal still runs once.
      write("IF broke$ <> " + q + "B" + q + " THEN");
      write("   IF " + BreakChanged(plan, b) + " THEN");
      write("      subtotal");
      write("      broke$ = " + q + "B" + q);
      // The sums are cleared only after the call, so subtotal sees the finished group and the next
      // one starts from zero.
      for (const ListingField& t : plan.Accumulated()) write("      S" + t.var + "# = 0");
      write("   END IF");
      write("END IF");
    }
    write("broke$ = " + q + q);
    write("END IF");
  } else if (plan.mode == ListingMode::Breaks) {
    write("IF " + style.first_flag + " = " + q + q + " THEN");
    for (const ListingField& b : plan.breaks) {
      write("   IF " + BreakChanged(plan, b) + " THEN");
      // There is no broke$ here, so two changed fields give two empty lines, and pline drops by
      // one for each.
      write("      " + style.print_word + " " + q + q);
      write("      pline = pline - 1");
      write("   END IF");
    }
    write("END IF");
  }
}

void EmitExitProgram(const ListingPlan& plan, const LineSink& write) {
  const std::string exit = basic::RTrim(basic::FixedWidth(plan.exit_program, 8));
  // A blank name or "DOS" in any case writes no RUN line.
  if (exit.empty() || basic::UCase(exit) == "DOS") return;
  write("RUN " + Quoted(exit));
}

void EmitSelectionValues(const ListingPlan& plan, const LineSink& write) {
  const long n = static_cast<long>(plan.print.size());
  write("DIM fld$(1 TO" + Signed(n) + ")");
  write("DIM fldnum#(1 TO" + Signed(n) + ")");
  for (long i = 1; i <= n; ++i) {
    const ListingField& f = plan.print[static_cast<size_t>(i - 1)];
    // The entry keeps its BASIC default, an empty string or 0, so later fields still match their
    // print positions.
    if (f.blank()) continue;
    if (f.text) write("fld$(" + Plain(i) + ") = UCASE$(RTRIM$(" + FieldReference(plan, f) + "))");
    else write("fldnum#(" + Plain(i) + ") = " + FieldReference(plan, f));
  }
}

}  // namespace jex::gen
