// The blocks after chunks 14 to 27: the new-key input and its tests, the field-number
// dispatch, one input block per maintainable field with its check code, the bounds of
// the field stepping, and the lines that save, find, read and restore a record.
#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "formgen/field_code.h"
#include "formgen/generator.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {

const std::string q = "\"";

std::string Blanks(double count) {
  return std::string(static_cast<size_t>(std::max(basic::RoundHalfEven(count), 0.0)), ' ');
}

std::string FieldLabel(int input_number) { return "fld" + Bare(input_number * 10) + ":"; }

}  // namespace

void FormGenerator::CheckCode(const KeptField& field, std::string_view position, std::string_view value,
                              std::string_view label) {
  if (field.code == "MA") mask_seen_ = true;
  if (!HasCheckCode(field.code)) return;
  for (std::string& line : FieldCheckCode(field, position, value, label)) writer_.Line(std::move(line));
}

void FormGenerator::EmitNewKeyInput() {
  const KeptField& key = kept_.key();
  const std::string position = PositionLine(key.record);
  writer_.Line("new:");
  writer_.Line(position);
  writer_.Line("newkey$ = getinput$(" + GetInputArguments(key, Record()));
  Merge("AFTERNEWKEY:");
  // The key prompt also takes the commands blank (end), N (next) and the stepping keys;
  // the key's check applies only to a key typed, or a RANGE, LIMIT or DATE key would
  // refuse them and the program could not be left.
  if (key.code == "MA") mask_seen_ = true;
  if (!HasCheckCode(key.code)) return;
  std::vector<std::string> check = FieldCheckCode(key, position, "newkey$", "new:");
  if (check.empty()) return;
  writer_.Line("IF act$ = " + q + q + " AND RTRIM$(newkey$) <> " + q + q + " AND UCASE$(RTRIM$(newkey$)) <> " + q +
                  "N" + q + " THEN");
  for (std::string& line : check) writer_.Line(std::move(line));
  writer_.Line("END IF");
}

void FormGenerator::EmitNewKeyTests() {
  const double length = basic::RoundHalfEven(basic::Val(kept_.key().record.length));
  writer_.Line("IF newkey$ = " + q + Blanks(length) + q + " GOTO fin");
  writer_.Line("IF UCASE$(newkey$) = " + q + "N" + Blanks(length - 1) + q + " THEN");
}

void FormGenerator::EmitFieldDispatch() {
  for (const KeptField& f : kept_.fields) {
    if (!f.maintainable()) continue;
    writer_.Line("   CASE " + q + Bare(f.input_number) + q);
    std::string jump = "      GOTO fld" + Bare(f.input_number * 10);
    writer_.Line(gen::PadWithComment(jump, basic::FixedWidth(f.record.prompt, 30)));
  }
}

void FormGenerator::EmitDeleteMark() { writer_.Line("      " + Record() + ".sts = " + q + "D" + q); }

void FormGenerator::EmitExportRemoval() { writer_.Line("      KILL " + q + Record() + ".exp" + q); }

void FormGenerator::EmitRecordReread() { writer_.Line("      GET #1, recnum, " + Record()); }

void FormGenerator::EmitInputBlocks() {
  for (size_t k = 1; k < kept_.fields.size(); ++k)
    if (kept_.fields[k].maintainable()) EmitInputBlock(kept_.fields[k], k + 1);
}

// The input block of a maintainable field; k is its place in the kept-field table.
void FormGenerator::EmitInputBlock(const KeptField& f, size_t k) {
  const FieldDefinitionRecord& r = f.record;
  const std::string db = Record();
  const std::string value = db + "." + f.var;
  const std::string position = PositionLine(r);
  std::string label = FieldLabel(f.input_number);
  const std::string bare_label = label;

  writer_.Line(gen::PadWithComment(label, basic::FixedWidth(r.prompt, 30)));
  writer_.Line("tracfld =" + Signed(f.input_number));
  writer_.Line(position);
  Merge("FIELD" + Bare(f.input_number) + ":");
  if (f.numeric()) {
    const std::string width = Signed(basic::Val(r.length) + basic::Val(r.decimals) + 2);
    writer_.Line("IF mode$ = " + q + "N" + q + " THEN");
    writer_.Line(f.var + "$ = STRING$(" + width + ", " + q + " " + q + ")");
    writer_.Line("ELSE");
    writer_.Line(f.var + "$ = STR$(" + value + ") + STRING$(" + width + ", " + q + " " + q + ")");
    writer_.Line("END IF");
    writer_.Line(value + " = VAL(getinput$(" + GetInputArguments(f, db));
  } else {
    writer_.Line(value + " = getinput$(" + GetInputArguments(f, db));
  }
  if (k == 2) {
    writer_.Line("LOCATE 25, 1");
    writer_.Line("PRINT STRING$(80, " + q + " " + q + ");");
    const std::string empty = f.numeric() ? std::string("0") : q + Blanks(basic::Val(r.length)) + q;
    writer_.Line("IF " + value + " = " + empty + " AND mode$ <> " + q + "C" + q + " THEN");
    writer_.Line("   GOTO start");
    writer_.Line("END IF");
  }
  CheckCode(f, position, value, bare_label);
  writer_.Line("IF mode$ = " + q + "C" + q + " OR act$ <> " + q + q + " GOTO add");
  writer_.Line("");
}

// Field stepping ends after the last maintainable field: its input number bounds it.
void FormGenerator::EmitLastFieldTest() {
  writer_.Line("   IF tracfld + 1 >" + Signed(kept_.last_input()) + " THEN");
}

void FormGenerator::EmitLastFieldNumber() { writer_.Line("tracfld =" + Signed(kept_.last_input() - 1)); }

void FormGenerator::EmitRecordRewrite() {
  writer_.Line("PUT #1, index(recnum).recnum, " + Record());
  writer_.Line(Record() + "." + "sts = " + q + q);
}

void FormGenerator::EmitKeySearchTest() {
  writer_.Line("   IF index(recnum)." + Key() + " = newkey$" + " THEN GOTO io10");
}

void FormGenerator::EmitKeyAssignment() { writer_.Line("   " + Record() + "." + Key() + " = newkey$"); }

void FormGenerator::EmitFoundRecordRead() {
  writer_.Line("GET #1, index(recnum).recnum, " + Record());
  writer_.Line("IF " + Record() + ".sts = " + q + "D" + q + " THEN");
}

void FormGenerator::EmitFoundRecordRestore() {
  writer_.Line("      " + Record() + ".sts = " + q + q);
  writer_.Line("      PUT #1, index(recnum).recnum, " + Record());
}

}  // namespace jex::formgen
