// The settings screen: title box and field labels, the value areas, the command line and
// the active-keys line on row 24.
#pragma once

#include <string_view>

#include "common/records/setup_record.h"
#include "dos/screen.h"

namespace jex::setup {

// The title box and the ten labels, in 0 on 7.
void DrawTitleAndLabels(dos::Screen& screen);

// Blanks every value area (15 on 1, each as wide as its field) and row 23.
void ClearValueAreas(dos::Screen& screen);

// Field n's value at its place at its full width in 15 on 1.
void ShowFieldValue(dos::Screen& screen, const SetupRecord& record, int n);
void ShowRecord(dos::Screen& screen, const SetupRecord& record);

// Row 24 blanked and " FIELD #, <A> for all or <Enter> to exit. " drawn; the cursor on.
void DrawCommandLine(dos::Screen& screen);
// What has been typed at the command line, from row 24 column 64 (cut at the row's end).
void ShowCommandEntry(dos::Screen& screen, std::string_view entry);
// Row 24 blanked and the active-keys line drawn; the cursor on; colour 15 on 1.
void DrawActiveKeys(dos::Screen& screen);

}  // namespace jex::setup
