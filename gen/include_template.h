// The include file template: the entry-point labels under which the user writes routines
// that the form and report source generators merge into their programs, and the labels
// each generator knows.
#pragma once

#include <array>
#include <string_view>

#include "dos/machine.h"

namespace jex::gen {

// The template's 17 lines: two comment lines, an empty line and the fourteen labels, each
// padded to 19 characters and followed by a comment from column 20.
inline constexpr std::array<std::string_view, 17> kIncludeTemplate = {
    "'Below are the valid entry points that the user created routines can be",
    "'merged into JEX generated programs.",
    "",
    "Declaritive:       ' Section will be merged before the executable area",
    "BeforeProgram:     ' Before the first executable line",
    "DuringIndexBuild:  ' Merged after the GET and will process all records",
    "BeforeScreen:      ' Inserted just prior to the inital screen display",
    "AfterScreen:       ' Immediately after the screen appears",
    "JobStream:         ' Valid only for REPORTS",
    "AfterHeading:      ' Valid only for REPORTS - After title & before column(s)",
    "BeforePrintLine:   ' Valid only for REPORTS",
    "AfterPrintLine:    ' Valid only for REPORTS",
    "Footer:            ' Valid only for REPORTS",
    "AfterNewKey:       ' Valid for Forms Immeadiately after new key input",
    "FieldX:            ' Valid only for FORMS and where X is the field number",
    "BeforeExit:        ' Executes prior to exiting the program",
    "Subroutine:        ' Creates a subroutine in the program",
};

// The known labels of an include file, run together and upper-cased: the form generator's
// twelve and the report generator's fourteen.
inline constexpr std::string_view kFormKnownLabels =
    "DECLARITIVE:BEFOREPROGRAM:DURINGINDEXBUILD:BEFORESCREEN:AFTERSCREEN:JOBSTREAM:"
    "BEFOREPRINTLINE:AFTERPRINTLINE:AFTERNEWKEY:FIELDX:BEFOREEXIT:SUBROUTINE:";
inline constexpr std::string_view kReportKnownLabels =
    "DECLARITIVE:BEFOREPROGRAM:DURINGINDEXBUILD:BEFORESCREEN:AFTERSCREEN:JOBSTREAM:"
    "BEFOREPRINTLINE:AFTERPRINTLINE:AFTERNEWKEY:FIELDX:BEFOREEXIT:SUBROUTINE:AFTERHEADING:FOOTER:";

// Creates the include file `name` (in the current directory) with the template's lines,
// each ended by CR LF, and closes it.
void WriteIncludeTemplate(dos::Machine& m, std::string_view name);

}  // namespace jex::gen
