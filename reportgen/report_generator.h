// The report source generator JEX5: the shared run of the listing generators with the
// report's own part, the check and preparation of a report definition and the order of
// the 30 chunks of PRINT.SKL with the lines generated after each.
#pragma once

#include <string>
#include <vector>

#include "common/definitions/column_layout.h"
#include "common/definitions/definition_record.h"
#include "common/definitions/print_list.h"
#include "gen/listing_generator.h"
#include "gen/listing_plan.h"

namespace jex::reportgen {

// The kind of the report generator: texts, files, chunks and rules.
const gen::ListingKind& ReportKind();

class ReportGenerator : public gen::ListingGenerator {
 public:
  explicit ReportGenerator(dos::Machine& m) : ListingGenerator(m, ReportKind()) {}

 protected:
  std::string ProgramName(const std::vector<uint8_t>& record) const override;
  std::optional<std::string> Prepare(const std::vector<uint8_t>& record, long record_number) override;
  std::string Title() const override { return report_.title; }
  void Generate(gen::SourcePass& pass) override;

 private:
  // The lines after chunks 15 to 30 that are the report's own (report_lines.cpp).
  void EmitPrintLines(gen::SourcePass& pass);
  void EmitLabelLines(gen::SourcePass& pass);
  void EmitColumnLines(gen::SourcePass& pass);
  void EmitLineCount(gen::SourcePass& pass);
  void EmitTotalCalls(gen::SourcePass& pass);
  void EmitPrinterReset(gen::SourcePass& pass);
  void EmitCommandLine(gen::SourcePass& pass);
  void EmitPrinterWidth(gen::SourcePass& pass);
  void EmitHeadingLines(gen::SourcePass& pass);
  void EmitColumnHeadings(gen::SourcePass& pass, bool second);
  void EmitRule(gen::SourcePass& pass);
  void EmitTotalRoutines(gen::SourcePass& pass);

  bool label_style() const { return report_.label_style(); }

  definitions::ReportDefinitionRecord report_;
  std::vector<definitions::PrintItem> print_items_;  // the print list with its separators
  gen::ListingPlan plan_;
  definitions::ColumnLayout layout_;
  gen::MaskTable masks_;
};

}  // namespace jex::reportgen
