// The blocks after chunks 28 to 41: the start of the exit program, the clearing and
// showing of the field values, the export, append, rewrite, read and restore of records,
// the print lines, the re-sort and purge of the data file and the index sort comparison.
#include "basic/numbers.h"
#include "basic/text.h"
#include "formgen/field_code.h"
#include "formgen/generator.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {

const std::string q = "\"";

}  // namespace

void FormGenerator::EmitExit() {
  Merge("BEFOREEXIT:");
  const std::string exit_program = basic::RTrim(header_.exit_program);
  const bool named = !exit_program.empty() && basic::UCase(exit_program) != "DOS";
  const std::string run = "RUN " + q + gen::LiteralText(exit_program) + q;
  if (named) writer_.Line(run);
  CopySkeletonChunk();
  if (named) writer_.Line(run);
  Merge("SUBROUTINE:");
}

void FormGenerator::EmitValueClearing() {
  for (const KeptField& f : kept_.fields) {
    const FieldDefinitionRecord& r = f.record;
    double width = basic::RoundHalfEven(basic::Val(r.length) + basic::Val(r.decimals));
    if (f.numeric()) width += 2;
    writer_.Line("LOCATE " + Signed(r.row) + ", " + Bare(ValueColumn(r)));
    writer_.Line("PRINT STRING$(" + Bare(width) + ", " + q + " " + q + ")");
  }
}

// The key's value is shown whatever its attribute, as its prompt is.
void FormGenerator::EmitValueDisplay() {
  for (const KeptField& f : kept_.fields) {
    if (f.input_number != 1 && !f.shown()) continue;
    const FieldDefinitionRecord& r = f.record;
    std::string line = "LOCATE " + Bare(r.row) + ", " + Bare(ValueColumn(r)) + ": PRINT ";
    if (!f.letters())
      line += "USING f" + WithoutBlanks(r.length) + "." + WithoutBlanks(r.decimals) + "$; ";
    writer_.Line(line + Record() + "." + basic::FixedWidth(r.variable_name, 8));
  }
}

void FormGenerator::EmitExportOpen() {
  writer_.Line("OPEN " + q + Record() + ".exp" + q + " FOR OUTPUT AS #2");
}

void FormGenerator::EmitExportRecord() {
  const std::string db = Record();
  writer_.Line("GET #1, i, " + db);
  writer_.Line("if " + db + ".sts = " + q + "D" + q + " THEN GOTO nexexp");
  const size_t n = kept_.fields.size();
  for (size_t k = 1; k <= n; ++k) {
    const KeptField& f = kept_.fields[k - 1];
    const std::string value = db + "." + f.var;
    const std::string comma = "+ " + q + "," + q;
    std::string line;
    if (f.letters()) line = k == 1 ? "data$ = q$ + " + value + " + q$ " + comma : "data$ = data$ + q$ + " + value + " + q$ ";
    else line = k == 1 ? "data$ = + STR$(" + value + ") " + comma : "data$ = data$ + STR$(" + value + ") ";
    if (k > 1 && k < n) line += comma;
    writer_.Line(line);
  }
}

void FormGenerator::EmitRecordAppend() { writer_.Line("PUT #1, numofrec, " + Record()); }

void FormGenerator::EmitNewIndexKey() { writer_.Line("   index(numofrec)." + Key() + " = newkey$"); }

void FormGenerator::EmitStepRewrite() { writer_.Line("   PUT #1, index(recnum).recnum, " + Record()); }

void FormGenerator::EmitStepRead() {
  writer_.Line("get #1, index(recnum).recnum, " + Record());
  writer_.Line("IF " + Record() + ".sts = " + q + "D" + q + " THEN");
}

void FormGenerator::EmitStepRestore() { EmitFoundRecordRestore(); }

void FormGenerator::EmitPrintLines() {
  for (const KeptField& f : kept_.fields)
    writer_.Line("LPRINT TAB(1);" + q + gen::LiteralText(basic::FixedWidth(f.record.prompt, 30)) + q + ";" + Record() +
                    "." + basic::FixedWidth(f.record.variable_name, 8));
}

void FormGenerator::EmitResort() {
  if (header_.resort_flag != 'Y' && header_.resort_flag != 'y') return;
  const std::string db = Record();
  const std::string e = gen::LiteralText(basic::LCase(settings_.data_ext));
  // The copy starts from an empty temporary file (one left by an interrupted run would
  // bring old records back); its progress count is a LONG, as a count of tenths of
  // 32,766 records passes the INTEGER range; the data file is removed only once the copy
  // is complete, and NAME, unlike a shelled rename, reports a failure.
  const std::vector<std::string> lines = {
      "KILL " + q + db + ".tmp" + q,
      "OPEN " + q + db + ".tmp" + q + " FOR RANDOM AS #3 LEN = LEN(" + db + ")",
      "",
      "CLS",
      "COLOR 1, 1",
      "LOCATE 12, 19: PRINT SPACE$(42)",
      "LOCATE 13, 19: PRINT SPACE$(42)",
      "LOCATE 14, 19: PRINT SPACE$(42)",
      "LOCATE 15, 19: PRINT SPACE$(42)",
      "LOCATE 16, 19: PRINT SPACE$(42)",
      "LOCATE 12, 34",
      "COLOR 7, 1",
      "PRINT " + q + "PLEASE WAIT" + q,
      "LOCATE 13, 22",
      "PRINT " + q + "Resorting File and Purging Deletions" + q,
      "",
      "tenpercent = numofrec \\ 10",
      "percomplete& = tenpercent",
      "char$ = CHR$(177) + CHR$(177) + CHR$(177)",
      "LOCATE 14, 25",
      "IF numofrec > 9 THEN PRINT STRING$(30, 177)",
      "FOR x = 1 TO numofrec",
      "   GET #1, index(x).recnum, " + db,
      "      IF numofrec > 9 and x >= percomplete& THEN",
      "         IF completed > 100 THEN GOTO nogas",
      "         COLOR 14, 0",
      "         completed = completed + 10",
      "         y = y + 3",
      "         percomplete& = percomplete& + tenpercent",
      "         LOCATE 14, y + 22: PRINT char$",
      "         COLOR 7, 1",
      "         LOCATE 15, 29: PRINT completed; " + q + "Percent Completed" + q + ";",
      "       END IF",
      "nogas:",
      "   IF " + db + ".sts = " + q + "D" + q + " GOTO next1",
      "   xxcnt = xxcnt + 1",
      "   PUT #3, xxcnt, " + db,
      "next1:",
      "NEXT x",
      "LOCATE 15, 30: PRINT " + q + " Finishing Processing      " + q + ";",
      "CLOSE",
      "KILL " + q + db + "." + e + q,
      "NAME " + q + db + ".tmp" + q + " AS " + q + db + "." + e + q,
      "COLOR 7, 0"};
  for (const std::string& line : lines) writer_.Line(line);
}

void FormGenerator::EmitSortComparison() {
  writer_.Line("         IF index(I)." + Key() + " > index(I + offset)." + Key() + " THEN");
}

}  // namespace jex::formgen
