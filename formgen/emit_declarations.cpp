// The blocks after chunks 1 to 13: the record and index types, the numeric formats, the
// data file, the index build, the title box, the field prompts and the record clearing,
// with the merge-file lines that let other programs use the data file.
#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "formgen/field_code.h"
#include "formgen/generator.h"
#include "gen/data_file_fit.h"
#include "gen/source_text.h"

namespace jex::formgen {

namespace {

const std::string q = "\"";

// The member line of a field: "   var AS TYPE", with " * len" for a text field.
std::string MemberLine(const KeptField& f) {
  std::string line = "   " + f.var + " AS " + gen::FieldTypeName(f.record);
  if (f.letters()) line += " * " + f.record.length;
  return line;
}

// The format name of a numeric field: "f" + length + "." + decimals + "$", blanks removed.
std::string FormatName(const KeptField& f) {
  return "f" + WithoutBlanks(f.record.length) + "." + WithoutBlanks(f.record.decimals) + "$";
}

// The mask of a format name: a + 1 characters "#", then "." and b characters "#" when b > 0.
std::string FormatMask(const std::string& name) {
  const size_t point = name.find('.');
  const int a = static_cast<int>(basic::Val(name.substr(1, point - 1)));
  const int b = static_cast<int>(basic::Val(name.substr(point + 1, 2)));
  std::string mask(static_cast<size_t>(std::max(a + 1, 0)), '#');
  if (b > 0) mask += "." + std::string(static_cast<size_t>(b), '#');
  return mask;
}

}  // namespace

void FormGenerator::EmitRecordType() {
  const std::string db = Record();
  Merge("DECLARITIVE:");
  writer_.MergeLine("REM ----- Start of File " + db + ".  Replace XX with file number -----");
  std::string head = "TYPE RT" + db;
  writer_.Both(gen::PadWithComment(head, "Define Variables for file " + db));
  for (const KeptField& f : kept_.fields) writer_.Both(MemberLine(f));
  writer_.MergeLine("   sts AS STRING * 1");
  writer_.MergeLine("END TYPE");
}

void FormGenerator::EmitIndexTypeHead() {
  std::string head = "TYPE IT" + Record();
  writer_.Both(gen::PadWithComment(head, "Define Index for file " + Record()));
  writer_.MergeLine("   recnum as INTEGER");
}

void FormGenerator::EmitIndexKey() {
  const KeptField& key = kept_.key();
  writer_.Both("   " + key.var + " AS " + gen::FieldTypeName(key.record) + " * " + key.record.length);
  writer_.MergeLine("END TYPE");
}

void FormGenerator::EmitDeclarations() {
  for (const KeptField& f : kept_.fields) {
    if (!f.numeric()) continue;
    const std::string name = FormatName(f);
    if (std::find(formats_.begin(), formats_.end(), name) != formats_.end()) continue;
    formats_.push_back(name);
    writer_.Both("DIM SHARED " + name);
  }
  writer_.Both("DIM SHARED " + Record() + " AS RT" + Record());
  for (const std::string& name : formats_) writer_.Both(name + " = " + q + FormatMask(name) + q);
}

void FormGenerator::EmitDataFileOpen() {
  Merge("BEFOREPROGRAM:");
  const std::string head = "OPEN " + q + gen::LiteralText(names_.data) + q + " FOR RANDOM AS #";
  const std::string tail = " LEN = LEN(" + Record() + ")";
  writer_.Line(head + "1" + tail);
  writer_.MergeLine(head + "XX" + tail);
}

// A data file that is not a whole number of records (the form changed since it was
// written) is only read: readonly$ holds the warning the program shows.
void FormGenerator::EmitRecordCount() {
  writer_.Line("numofrec = LOF(1) \\ LEN(" + Record() + ")");
  writer_.Line("IF " + gen::DataFileMisfitTest(Record(), 1) + " THEN readonly$ = \"" +
               std::string(gen::kDataFileMisfitWarning) + " - Press any key\"");
  writer_.MergeLine("nor" + Record() + " = LOF(XX) \\ LEN(" + Record() + ")");
}

void FormGenerator::EmitIndexDeclaration() {
  const std::string db = Record();
  writer_.Line("DIM SHARED index(1 to maxrec) AS IT" + db);
  writer_.MergeLine("DIM SHARED idx" + db + " (1 to " + "nor" + db + ") AS IT" + db);
  writer_.MergeLine("IF nor" + db + " <> 0 THEN");
  writer_.MergeLine("   For recnum = 1 to nor" + db);
}

void FormGenerator::EmitIndexRead() {
  const std::string db = Record();
  writer_.Line("      GET #1, recnum, " + db);
  Merge("DURINGINDEXBUILD:");
  writer_.MergeLine("      GET #XX, recnum, " + db);
  writer_.MergeLine("      idx" + db + "(recnum).recnum = recnum");
}

void FormGenerator::EmitIndexKeyAssignment() {
  const std::string db = Record();
  const std::string kv = Key();
  writer_.Line("      index(recnum)." + kv + " = " + db + "." + kv);
  writer_.MergeLine("      idx" + db + "(recnum)." + kv + " = " + db + "." + kv);
  writer_.MergeLine("   NEXT");
  writer_.MergeLine("END IF");
  writer_.MergeLine("");
  writer_.MergeLine("REM -----  End of File " + db + " Definition -----");
}

namespace {

// The width of the title box: the longer title line plus 4.
int TitleWidth(const FormHeaderRecord& h) {
  return static_cast<int>(std::max(basic::RTrim(h.title).size(), basic::RTrim(h.sub_title).size())) + 4;
}

}  // namespace

void FormGenerator::EmitTitleBoxPosition() {
  Merge("BEFORESCREEN:");
  writer_.Line("LOCATE 1," + Signed((80 - TitleWidth(header_)) / 2));
}

void FormGenerator::EmitTitleBoxLines() {
  const int w = TitleWidth(header_);
  const std::string title = basic::RTrim(header_.title);
  const std::string sub_title = basic::RTrim(header_.sub_title);
  const std::string frame = "PRINT " + q + "\xB3" + std::string(static_cast<size_t>(w - 2), ' ') + "\xB3" + q;
  const int t = static_cast<int>(title.size());
  const int s = static_cast<int>(sub_title.size());
  writer_.Line(frame);
  writer_.Line("LOCATE 1," + Signed((80 - t) / 2));
  writer_.Line("PRINT " + q + gen::LiteralText(title) + q);
  if (sub_title.empty()) return;
  writer_.Line("LOCATE 2," + Signed((80 - w) / 2));
  writer_.Line(frame);
  writer_.Line("LOCATE 2," + Signed((80 - s) / 2));
  writer_.Line("PRINT " + q + gen::LiteralText(sub_title) + q);
}

// The prompts carry the numbers the command line takes: 01 for the key, the input number
// for a maintainable field. A FILEONLY field is shown without a number, since it cannot
// be edited; a NOMAINT field is not shown.
void FormGenerator::EmitFieldPrompts() {
  for (const KeptField& f : kept_.fields) {
    const bool key = f.input_number == 1;
    if (!key && !f.shown()) continue;
    const FieldDefinitionRecord& r = f.record;
    const std::string prompt = basic::RTrim(r.prompt);
    std::string number = "   ";
    if (key || f.maintainable()) {
      number = std::to_string(f.input_number);
      if (number.size() < 2) number = "0" + number;
      number += "-";
    }
    const size_t pad = static_cast<size_t>(std::max<int>(r.prompt_width - static_cast<int>(prompt.size()), 0));
    writer_.Line("LOCATE " + Signed(r.row) + "," + Signed(r.column) + ": PRINT " + q + number +
                    gen::LiteralText(prompt) + std::string(pad, ' ') + q);
  }
  Merge("AFTERSCREEN:");
}

void FormGenerator::EmitRecordClearing() {
  for (const KeptField& f : kept_.fields)
    writer_.Line(Record() + "." + f.var + " = " + (f.numeric() ? std::string("0") : q + q));
  writer_.Line(Record() + ".sts = " + q + q);
}

}  // namespace jex::formgen
