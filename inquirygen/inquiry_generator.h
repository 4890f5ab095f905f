// The inquiry source generator JEX6: the shared run of the listing generators with the
// inquiry's own part, the check and preparation of an inquiry definition (the grid's
// column widths and headings) and the order of the 22 chunks of INQ.SKL with the lines
// generated after each: the grid rows, borders and headings of the screen.
#pragma once

#include <string>
#include <vector>

#include "common/definitions/definition_record.h"
#include "gen/listing_generator.h"
#include "gen/listing_plan.h"

namespace jex::inquirygen {

const gen::ListingKind& InquiryKind();

class InquiryGenerator : public gen::ListingGenerator {
 public:
  explicit InquiryGenerator(dos::Machine& m) : ListingGenerator(m, InquiryKind()) {}

 protected:
  std::string ProgramName(const std::vector<uint8_t>& record) const override;
  std::optional<std::string> Prepare(const std::vector<uint8_t>& record, long record_number) override;
  std::string Title() const override { return inquiry_.title; }
  void Generate(gen::SourcePass& pass) override;

 private:
  void EmitValueRow(gen::SourcePass& pass);
  // A row of the grid's columns: each begins with `first` (the first column) or `other`
  // and holds `body` for its width; with `fill`, the rest of the 79 columns too.
  void EmitGridRow(gen::SourcePass& pass, const std::string& first, const std::string& other,
                   const std::string& body, bool fill);
  void EmitHeadingRow(gen::SourcePass& pass);
  void EmitTotalRoutines(gen::SourcePass& pass);

  definitions::InquiryDefinitionRecord inquiry_;
  gen::ListingPlan plan_;
  std::vector<int> widths_;            // the column width of each print item
  std::vector<std::string> headings_;  // its heading, cut or padded to the width
  int total_ = 0;                      // the widths plus one separator each
  gen::MaskTable masks_;
};

}  // namespace jex::inquirygen
