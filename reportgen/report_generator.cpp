// JEX5: the report definition's check and preparation, and the order of the whole report
// source: the header comment, then the 30 chunks of PRINT.SKL with the lines after each.
#include "reportgen/report_generator.h"

#include "basic/text.h"
#include "gen/listing_code.h"
#include "gen/source_header.h"
#include "reportgen/program.h"

void RunJex5(dos::Machine& m) { jex::reportgen::ReportGenerator(m).Run(); }

namespace jex::reportgen {

const gen::ListingKind& ReportKind() {
  static const gen::ListingKind kind{definitions::DefinitionKind::Report,
                                     "  Make Report Source Files   ",
                                     "report",
                                     "Enter report number, <A> for all, or press <Enter> to exit.  ",
                                     true,
                                     ".US1",
                                     "JEX4",
                                     "PRINT.SKL",
                                     30,
                                     "Quickbasic",
                                     &kReportGeneratorTrap,
                                     true,
                                     true,
                                     false};
  return kind;
}

std::string ReportGenerator::ProgramName(const std::vector<uint8_t>& record) const {
  return definitions::ReportDefinitionRecord::FromBytes(record).program_name;
}

std::optional<std::string> ReportGenerator::Prepare(const std::vector<uint8_t>& record, long record_number) {
  report_ = definitions::ReportDefinitionRecord::FromBytes(record);
  // A stored negative margin counts as 0; it is not refused.
  definitions::ReportDefinitionRecord checked = report_;
  checked.margin = static_cast<int16_t>(report_.layout_margin());
  const definitions::ProgramNames names =
      definitions::ReadProgramNames(m_, db_, definitions::DefinitionKind::Report, record_number);
  const definitions::CheckResult check = definitions::CheckReportDefinition(checked, fields_, names);
  if (!check.ok()) return RefusalText(check);

  print_items_ = definitions::ParsePrintList(report_.print_list);
  const std::vector<int> print = definitions::ItemFields(print_items_);
  const std::vector<int> totals = definitions::ItemFields(definitions::ParsePrintList(report_.total_list));
  plan_ = NewPlan(report_.program_name, report_.title, print,
                  definitions::ItemFields(definitions::ParsePrintList(report_.sort_list)), totals,
                  definitions::ItemFields(definitions::ParsePrintList(report_.break_list)));
  layout_ = definitions::ComputeColumnLayout(print, totals, fields_, report_.line_width(), report_.layout_margin());
  return std::nullopt;
}

void ReportGenerator::Generate(gen::SourcePass& pass) {
  const gen::LineSink write = pass.sink();
  masks_.Clear();
  gen::WriteSourceHeader({gen::SourceHeaderKind::Report, DB_, header_, stamp_, report_.title, m_.clock.date_text(),
                          m_.clock.time_text()},
                         write);
  const gen::BreakStyle breaks{"bfirst$", "LPRINT"};
  const std::string q = "\"";
  for (int chunk = 1; chunk <= 30; ++chunk) {
    pass.CopySkeletonChunk();
    switch (chunk) {
      case 1:
        gen::EmitDeclareLines(plan_, write);
        pass.MergeIncludeSection("DECLARITIVE:");
        break;
      case 2: gen::EmitRecordTypeFields(plan_, write); break;
      case 3: gen::EmitSortField(plan_, write); break;
      case 4:
        gen::EmitDimensions(plan_, masks_, write);
        pass.MergeIncludeSection("BEFOREPROGRAM:");
        break;
      case 5: gen::EmitDataFileOpen(plan_, write); break;
      case 6: gen::EmitRecordCount(plan_, write); break;
      case 7: gen::EmitIndexRead(plan_, write); break;
      case 8:
        gen::EmitSortKey(plan_, write);
        pass.MergeIncludeSection("DURINGINDEXBUILD:");
        break;
      case 9: pass.MergeIncludeSection("BEFORESCREEN:"); break;
      case 10: gen::EmitTitle(plan_, write); break;
      case 11: gen::EmitProgramName(plan_, write); break;
      case 12: gen::EmitDataFileName(plan_, write); break;
      case 13: pass.MergeIncludeSection("AFTERSCREEN:"); break;
      case 14: pass.MergeIncludeSection("JOBSTREAM:"); break;
      case 15:
        if (gen::HasBreaks(plan_.mode)) write("bfirst$ = " + q + "F" + q);
        break;
      case 16: gen::EmitRecordRead(plan_, write); break;
      case 17:
        if (!label_style()) write("   header");
        break;
      case 18:
        gen::EmitBreakCode(plan_, breaks, write);
        pass.MergeIncludeSection("BEFOREPRINTLINE:");
        EmitPrintLines(pass);
        pass.MergeIncludeSection("AFTERPRINTLINE:");
        break;
      case 19: EmitLineCount(pass); break;
      case 20:
        EmitTotalCalls(pass);
        pass.MergeIncludeSection("FOOTER:");
        break;
      case 21: EmitPrinterReset(pass); break;
      case 22:
        pass.MergeIncludeSection("BEFOREEXIT:");
        gen::EmitExitProgram(plan_, write);
        break;
      case 23: EmitCommandLine(pass); break;
      case 24: EmitPrinterWidth(pass); break;
      case 25:
        if (label_style()) write("EXIT SUB");
        EmitHeadingLines(pass);
        pass.MergeIncludeSection("AFTERHEADING:");
        break;
      case 26: EmitColumnHeadings(pass, false); break;
      case 27:
        EmitColumnHeadings(pass, true);
        EmitRule(pass);
        break;
      case 28: gen::EmitSelectionValues(plan_, write); break;
      case 29: EmitTotalRoutines(pass); break;
      case 30: pass.MergeIncludeSection("SUBROUTINE:"); break;
    }
  }
}

}  // namespace jex::reportgen
