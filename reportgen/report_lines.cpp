// The lines of a report program that are the report's own: the print lines in columns or
// as labels, the line count with the accumulators and break copies, the printer set-up
// and reset, the job-stream line, the page heading and the sub-total and total routines.
#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "gen/listing_code.h"
#include "reportgen/report_generator.h"

namespace jex::reportgen {

namespace {

const std::string q = "\"";

std::string Quoted(std::string_view text) { return q + gen::LiteralText(text) + q; }

}  // namespace

void ReportGenerator::EmitPrintLines(gen::SourcePass& pass) {
  if (label_style()) EmitLabelLines(pass);
  else EmitColumnLines(pass);
}

// Label style: "," ends a printed line, ";" joins the next item after a blank, "/" after
// the trimmed text of this one, "?" prints the item on its own line only when it is not
// blank, and an empty line stands in for a blank "?" item so that every label has the
// same number of lines. An unfinished joined line is printed before a blank-line item or
// a "?" item.
void ReportGenerator::EmitLabelLines(gen::SourcePass& pass) {
  const size_t n = plan_.print.size();
  bool joined = false;
  std::string line;
  std::vector<std::string> conditional;
  size_t compensated = 0;
  auto compensate = [&] {
    for (; compensated < conditional.size(); ++compensated)
      pass.WriteSourceLine("IF RTRIM$(" + conditional[compensated] + ") = " + q + q + " THEN LPRINT TAB(1) " + q + q);
  };
  for (size_t i = 1; i <= n; ++i) {
    const gen::ListingField& field = plan_.print[i - 1];
    const char sep = print_items_[i - 1].separator;
    if (joined && (field.blank() || sep == '?')) {
      pass.WriteSourceLine(line);
      joined = false;
    }
    if (field.blank()) {
      pass.WriteSourceLine("LPRINT " + q + q);
    } else {
      const std::string ref = gen::FieldReference(plan_, field);
      // The text that "/" trims and "?" tests: a number's as STR$ gives it.
      const std::string as_text = field.text ? ref : "STR$(" + ref + ")";
      if (!joined) line = "LPRINT ";
      switch (sep) {
        case '/':
          line += joined ? "; " + q + " " + q + ";  RTRIM$(" + as_text + ")" : "TAB(1); RTRIM$(" + as_text + ")";
          joined = true;
          break;
        case ';':
          line += joined ? "; " + q + " " + q + "; " + ref : "TAB(1); " + ref;
          joined = true;
          break;
        case '?':
          conditional.push_back(as_text);
          line = "IF RTRIM$(" + as_text + ") <> " + q + q + " THEN " + line + "TAB(1); " + ref;
          joined = false;
          break;
        default:
          line += joined ? "; " + q + " " + q + "; " + ref : "TAB(1); " + ref;
          joined = false;
          break;
      }
      if (!joined) pass.WriteSourceLine(line);
    }
    if (i + 1 == n || i == n) compensate();
  }
  if (joined) pass.WriteSourceLine(line);
}

// Column style: one print statement per item at its column (a totalled numeric item two
// further right); the last one ends the printed line.
void ReportGenerator::EmitColumnLines(gen::SourcePass& pass) {
  const size_t n = plan_.print.size();
  for (size_t i = 1; i <= n; ++i) {
    const gen::ListingField& field = plan_.print[i - 1];
    if (field.blank() || i > layout_.columns.size()) {
      pass.WriteSourceLine("LPRINT " + q + q);
      continue;
    }
    const definitions::PrintedColumn& column = layout_.columns[i - 1];
    const int tab = column.total_column != 0 ? column.total_column : column.start;
    std::string line = "LPRINT ";
    if (!field.text) line += "USING " + gen::FormatName(field) + "; ";
    line += "TAB(" + gen::Plain(tab) + "); " + gen::FieldReference(plan_, field);
    if (i != n) line += ";";
    pass.WriteSourceLine(line);
  }
}

void ReportGenerator::EmitLineCount(gen::SourcePass& pass) {
  if (!label_style()) pass.WriteSourceLine("pline = pline - 1");
  const std::vector<gen::ListingField> accumulated = plan_.Accumulated();
  if (gen::HasSubtotals(plan_.mode))
    for (const gen::ListingField& f : accumulated)
      pass.WriteSourceLine("S" + f.var + "# = S" + f.var + "# + " + gen::FieldReference(plan_, f));
  if (gen::HasTotals(plan_.mode))
    for (const gen::ListingField& f : accumulated)
      pass.WriteSourceLine("T" + f.var + "# = T" + f.var + "# + " + gen::FieldReference(plan_, f));
  if (gen::HasBreaks(plan_.mode)) {
    for (const gen::ListingField& b : plan_.breaks) pass.WriteSourceLine(gen::BreakCopyLine(plan_, b));
    pass.WriteSourceLine("bfirst$ = " + q + q);
  }
}

void ReportGenerator::EmitTotalCalls(gen::SourcePass& pass) {
  if (gen::HasSubtotals(plan_.mode)) pass.WriteSourceLine("subtotal");
  if (gen::HasTotals(plan_.mode)) pass.WriteSourceLine("total");
}

void ReportGenerator::EmitPrinterReset(gen::SourcePass& pass) {
  if (report_.line_width() != 132) return;
  std::string line = "LPRINT RTRIM$(printer.normal);";
  pass.WriteSourceLine(gen::PadWithComment(line, "Reset from condensed"));
}

void ReportGenerator::EmitCommandLine(gen::SourcePass& pass) {
  if (!settings_.compiler_dir.empty()) {
    pass.WriteSourceLine("arg$ = COMMAND$");
    return;
  }
  std::string line = "' arg$ = COMMAND$";
  pass.WriteSourceLine(gen::PadWithComment(line, "Feature not available in QBasic"));
}

void ReportGenerator::EmitPrinterWidth(gen::SourcePass& pass) {
  if (report_.line_width() == 132) {
    std::string line = "   LPRINT RTRIM$(printer.compress);";
    pass.WriteSourceLine(gen::PadWithComment(line, "Set to compressed print"));
  }
  pass.WriteSourceLine("   WIDTH LPRINT" + gen::Signed(report_.line_width() + 1));
}

void ReportGenerator::EmitHeadingLines(gen::SourcePass& pass) {
  const int margin = layout_.margin;
  const std::string m = gen::Plain(margin + 1);
  pass.WriteSourceLine("LPRINT TAB(" + m + "); " + q + "Run Date: " + q + "; DATE$; " + q + " " + q + "; TIME$;");
  const int pc = std::max(layout_.last_column - 9, 41);
  pass.WriteSourceLine("LPRINT TAB(" + gen::Plain(pc) + "); " + q + "Page: " + q + "; USING page$; page;");
  pass.WriteSourceLine("LPRINT TAB(" + m + "); " +
                       Quoted("Program name: " + basic::UCase(basic::RTrim(report_.program_name))));
  const std::string title = basic::RTrim(report_.title);
  const long length = static_cast<long>(title.size());
  const long c = static_cast<long>(basic::RoundHalfEven((layout_.last_column - length - margin) / 2.0));
  const long tab = std::max(margin + c, static_cast<long>(margin + 1));
  pass.WriteSourceLine("LPRINT TAB(" + gen::Plain(tab) + "); " + Quoted(title));
}

// The first heading line (every item), or the second (the items with a second part);
// the second always ends its line.
void ReportGenerator::EmitColumnHeadings(gen::SourcePass& pass, bool second) {
  const size_t n = layout_.columns.size();
  bool open = false;
  for (size_t i = 1; i <= n; ++i) {
    const definitions::PrintedColumn& column = layout_.columns[i - 1];
    const std::string& text = second ? column.heading.line2 : column.heading.line1;
    if (second && text.empty()) continue;
    std::string line = "LPRINT TAB(" + gen::Plain(column.start) + "); " + Quoted(text);
    open = i != n;
    if (open) line += ";";
    pass.WriteSourceLine(line);
  }
  if (open) pass.WriteSourceLine("LPRINT");
}

void ReportGenerator::EmitRule(gen::SourcePass& pass) {
  pass.WriteSourceLine("LPRINT TAB(" + gen::Plain(layout_.margin + 1) + ");  STRING$(" +
                       gen::Plain(layout_.last_column - layout_.margin) + ", " + q + "=" + q + ")");
}

// The sub-total and total routines: under each totalled column its dashes, then the
// amount in the total's format from the column start, so that it ends where the data does.
void ReportGenerator::EmitTotalRoutines(gen::SourcePass& pass) {
  std::vector<size_t> totalled;
  for (size_t i = 0; i < layout_.columns.size() && i < plan_.print.size(); ++i)
    if (layout_.columns[i].total_column != 0) totalled.push_back(i);
  auto routine = [&](const std::string& name, char accumulator, int dash_extra_plain, int dash_extra_decimals,
                     bool subtotal) {
    pass.WriteSourceLine("DEFINT A-Z");
    pass.WriteSourceLine("SUB " + name);
    for (const size_t i : totalled) {
      const gen::ListingField& f = plan_.print[i];
      const int tc = layout_.columns[i].total_column;
      const int count = f.length + f.decimals + (f.decimals != 0 ? dash_extra_decimals : dash_extra_plain);
      std::string line = subtotal ? "LPRINT TAB(" + gen::Plain(tc) + "); " + q +
                                        std::string(static_cast<size_t>(std::max(count, 0)), '-') + q
                                  : "LPRINT TAB(" + gen::Plain(tc - 2) + "); STRING$(" + gen::Plain(count) + ", 45)";
      if (i != totalled.back()) line += "; ";
      pass.WriteSourceLine(line);
    }
    for (const size_t i : totalled) {
      const gen::ListingField& f = plan_.print[i];
      std::string line = "LPRINT TAB(" + gen::Plain(layout_.columns[i].total_column - 2) + "); USING " +
                         gen::TotalFormatName(f) + "; " + accumulator + f.var + "#";
      if (i != totalled.back()) line += "; ";
      pass.WriteSourceLine(line);
    }
  };
  if (gen::HasSubtotals(plan_.mode)) {
    routine("subtotal", 'S', 1, 2, true);
    pass.WriteSourceLine("LPRINT " + q + q);
    pass.WriteSourceLine("pline = pline - 4");
    pass.WriteSourceLine("END SUB");
    pass.WriteSourceLine("");
  }
  if (gen::HasTotals(plan_.mode)) {
    routine("total", 'T', 3, 4, false);
    pass.WriteSourceLine("END SUB");
  }
}

}  // namespace jex::reportgen
