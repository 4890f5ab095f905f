// JEX6: the inquiry definition's check and preparation, the order of the whole inquiry
// source and the lines of its screen grid.
#include "inquirygen/inquiry_generator.h"

#include "basic/text.h"
#include "common/definitions/column_width.h"
#include "common/definitions/print_list.h"
#include "gen/listing_code.h"
#include "gen/source_header.h"
#include "inquirygen/program.h"

void RunJex6(dos::Machine& m) { jex::inquirygen::InquiryGenerator(m).Run(); }

namespace jex::inquirygen {

namespace {

const std::string q = "\"";
constexpr int kGridWidth = 79;

// The numbers of a list that name a field of the form (and, for a total list, a numeric
// one): an inquiry's break and total lists are not edited and are read defensively.
std::vector<int> NamedFields(std::string_view list, const definitions::FormFields& fields, bool numeric) {
  std::vector<int> out;
  for (const int k : definitions::ItemFields(definitions::ParsePrintList(list))) {
    const definitions::FieldFacts* f = definitions::FieldAt(fields, k);
    if (f && (!numeric || f->numeric())) out.push_back(k);
  }
  return out;
}

}  // namespace

const gen::ListingKind& InquiryKind() {
  static const gen::ListingKind kind{definitions::DefinitionKind::Inquiry,
                                     "  Make Inquiry Source Files  ",
                                     "inquiry",
                                     "Enter inquiry number, <A> for all, or press <Enter> to exit.",
                                     false,
                                     ".US2",
                                     "JEX7",
                                     "INQ.SKL",
                                     22,
                                     "QuickBASIC",
                                     nullptr,
                                     false,
                                     false,
                                     true};
  return kind;
}

std::string InquiryGenerator::ProgramName(const std::vector<uint8_t>& record) const {
  return definitions::InquiryDefinitionRecord::FromBytes(record).program_name;
}

std::optional<std::string> InquiryGenerator::Prepare(const std::vector<uint8_t>& record, long record_number) {
  inquiry_ = definitions::InquiryDefinitionRecord::FromBytes(record);
  const definitions::ProgramNames names =
      definitions::ReadProgramNames(m_, db_, definitions::DefinitionKind::Inquiry, record_number);
  definitions::CheckResult check = definitions::CheckInquiryDefinition(inquiry_, fields_, names);
  // A total list read from the file registers total formats beside the print formats.
  if (check.ok()) check = definitions::CheckPrintFormats(inquiry_.print_list, inquiry_.total_list, fields_);
  if (!check.ok()) return RefusalText(check);
  plan_ = NewPlan(inquiry_.program_name, inquiry_.title, NamedFields(inquiry_.print_list, fields_, false),
                  NamedFields(inquiry_.sort_list, fields_, false), NamedFields(inquiry_.total_list, fields_, true),
                  NamedFields(inquiry_.break_list, fields_, false));

  widths_.clear();
  headings_.clear();
  total_ = 0;
  for (const gen::ListingField& f : plan_.print) {
    const int w = definitions::PrintedItemWidth(f.facts);
    std::string h = basic::RTrim(f.report_title);
    for (char& c : h)
      if (c == '^') c = ' ';
    widths_.push_back(w);
    headings_.push_back(basic::FixedWidth(h, static_cast<size_t>(w)));
    total_ += w + 1;
  }
  return std::nullopt;
}

void InquiryGenerator::Generate(gen::SourcePass& pass) {
  const gen::LineSink write = pass.sink();
  masks_.Clear();
  gen::WriteSourceHeader({gen::SourceHeaderKind::Inquiry, DB_, header_, stamp_, inquiry_.title,
                          m_.clock.date_text(), m_.clock.time_text()},
                         write);
  const std::string blank = "STRING$(%, " + q + " " + q + ");";
  const std::string rule = "STRING$(%, 196);";
  for (int chunk = 1; chunk <= 22; ++chunk) {
    pass.CopySkeletonChunk();
    switch (chunk) {
      case 1: gen::EmitDeclareLines(plan_, write); break;
      case 2: gen::EmitRecordTypeFields(plan_, write); break;
      case 3: gen::EmitSortField(plan_, write); break;
      case 4: gen::EmitDimensions(plan_, masks_, write); break;
      case 5: gen::EmitDataFileOpen(plan_, write); break;
      case 6: gen::EmitRecordCount(plan_, write); break;
      case 7: gen::EmitIndexRead(plan_, write); break;
      case 8: gen::EmitSortKey(plan_, write); break;
      case 9: gen::EmitTitle(plan_, write); break;
      case 10: gen::EmitProgramName(plan_, write); break;
      case 11: gen::EmitDataFileName(plan_, write); break;
      case 12: gen::EmitRecordRead(plan_, write); break;
      case 13:
        gen::EmitBreakCode(plan_, {"first$", "PRINT"}, write);
        EmitValueRow(pass);
        break;
      case 14: EmitGridRow(pass, "179", "179", blank, true); break;
      case 15: gen::EmitExitProgram(plan_, write); break;
      case 16: EmitHeadingRow(pass); break;
      case 17: EmitGridRow(pass, "195", "194", rule, true); break;
      case 18: EmitGridRow(pass, "179", "179", blank, false); break;
      case 19: EmitGridRow(pass, "192", "193", rule, true); break;
      case 20: gen::EmitSelectionValues(plan_, write); break;
      case 21: EmitTotalRoutines(pass); break;
      default: break;
    }
  }
}

void InquiryGenerator::EmitValueRow(gen::SourcePass& pass) {
  for (const gen::ListingField& f : plan_.print) {
    std::string line = "PRINT CHR$(179); ";
    if (!f.text) line += "USING " + gen::FormatName(f) + "; ";
    pass.WriteSourceLine(line + gen::FieldReference(plan_, f) + ";");
  }
}

void InquiryGenerator::EmitGridRow(gen::SourcePass& pass, const std::string& first, const std::string& other,
                                   const std::string& body, bool fill) {
  auto with = [&body](int count) {
    std::string text = body;
    text.replace(text.find('%'), 1, gen::Plain(count));
    return text;
  };
  for (size_t i = 0; i < widths_.size(); ++i)
    pass.WriteSourceLine("PRINT CHR$(" + (i == 0 ? first : other) + "); " + with(widths_[i]));
  if (fill) pass.WriteSourceLine("PRINT " + with(kGridWidth - total_));
}

void InquiryGenerator::EmitHeadingRow(gen::SourcePass& pass) {
  for (size_t i = 0; i < headings_.size(); ++i) {
    const std::string text = gen::LiteralText(headings_[i]);
    pass.WriteSourceLine(i == 0 ? "PRINT CHR$(179); " + q + text + q + ";" : "PRINT " + q + " " + text + q + ";");
  }
}

void InquiryGenerator::EmitTotalRoutines(gen::SourcePass& pass) {
  if (gen::HasSubtotals(plan_.mode)) {
    for (const char* line : {"DEFINT A-Z", "SUB subtotal", "PRINT \"\"", "pline = pline - 3", "END SUB", ""})
      pass.WriteSourceLine(line);
  }
  if (gen::HasTotals(plan_.mode))
    for (const char* line : {"DEFINT A-Z", "SUB total", "END SUB"}) pass.WriteSourceLine(line);
}

}  // namespace jex::inquirygen
