// The field definitions editor's screen: title box and labels, the value areas of the
// eleven fields, the help boxes of fields 1 to 10 and of the command line, the command
// line and the Active Keys line.
#pragma once

#include <string_view>

#include "dos/screen.h"
#include "common/records/form_records.h"

namespace jex::form {

inline constexpr int kDefinitionFields = 11;
inline constexpr int kFieldValueColumn = 28;

// The screen row of field n (1-11): rows 6 to 16.
inline int FieldRow(int n) { return n + 5; }

void DrawFieldScreen(dos::Screen& screen);
// Blanks the value areas and rows 24 and 25, then shows the prompt-number prompt on row 25.
void ClearFieldDefinition(dos::Screen& screen);
// Shows the record's eleven values; false (nothing shown) for the header and stamp records.
bool ShowFieldDefinition(dos::Screen& screen, const FieldDefinitionRecord& record);
// The help box of field n (1-10), or of the command line for 0.
void ShowFieldHelp(dos::Screen& screen, int n);
void DrawFieldCommandLine(dos::Screen& screen);
// Row 24 blanked, then "Active Keys: ..." from column 6; leaves colour 15 on 1.
void DrawFieldActiveKeys(dos::Screen& screen);

}  // namespace jex::form
