// The generated lines that report and inquiry programs share: declarations, the data
// file and its index with the sort key (and the warning of a data file that does not fit
// the record), the start-screen names, the record read, the
// break tests, the start of the exit program and the field values for record selection.
#pragma once

#include <string>

#include "gen/source_text.h"
#include "gen/listing_plan.h"

namespace jex::gen {



// After the skeleton's chunks 1 to 8 (the declarations and the index build).
void EmitDeclareLines(const ListingPlan& plan, const LineSink& write);
void EmitRecordTypeFields(const ListingPlan& plan, const LineSink& write);
void EmitSortField(const ListingPlan& plan, const LineSink& write);
void EmitDimensions(const ListingPlan& plan, MaskTable& masks, const LineSink& write);
void EmitDataFileOpen(const ListingPlan& plan, const LineSink& write);
void EmitRecordCount(const ListingPlan& plan, const LineSink& write);
void EmitIndexRead(const ListingPlan& plan, const LineSink& write);
void EmitSortKey(const ListingPlan& plan, const LineSink& write);

// The start screen's title, program name and data file name.
void EmitTitle(const ListingPlan& plan, const LineSink& write);
void EmitProgramName(const ListingPlan& plan, const LineSink& write);
void EmitDataFileName(const ListingPlan& plan, const LineSink& write);

// The read of the record of index entry i, and the skip of a deleted one.
void EmitRecordRead(const ListingPlan& plan, const LineSink& write);

// The break tests: the report's flag bfirst$ and LPRINT, the inquiry's first$ and PRINT.
struct BreakStyle {
  std::string first_flag;
  std::string print_word;
};
void EmitBreakCode(const ListingPlan& plan, const BreakStyle& style, const LineSink& write);
// The variable that keeps a break field's value of the record before; and the line that
// sets it from the record just listed.
std::string BreakCopy(const ListingField& field);
std::string BreakCopyLine(const ListingPlan& plan, const ListingField& field);

// The RUN line of the form's exit program, unless it is blank or "DOS".
void EmitExitProgram(const ListingPlan& plan, const LineSink& write);

// The head of the selection test: the printed fields' values of the record just read.
void EmitSelectionValues(const ListingPlan& plan, const LineSink& write);

}  // namespace jex::gen
