// The form header editor's screen: the title box and labels, the value areas of the seven
// fields, the help boxes, the command line and the Active Keys line.
#pragma once

#include <string>
#include <string_view>

#include "dos/screen.h"
#include "common/records/form_records.h"

namespace jex::form {

inline constexpr int kHeaderFields = 7;

struct HeaderFieldSpec {
  std::string_view label;  // 22 characters
  int row;
  int value_width;
  int edit_width;
};

// Fields 1 to 7 (index 0 unused).
const HeaderFieldSpec& HeaderField(int n);

// The stored value of field n (at its value width) and its update (cut to the width;
// field 7 keeps only its first character).
std::string HeaderValue(const FormHeaderRecord& header, int n);
void SetHeaderValue(FormHeaderRecord& header, int n, std::string_view value);

void DrawHeaderScreen(dos::Screen& screen);
void ClearHeaderFields(dos::Screen& screen);
void ShowHeaderRecord(dos::Screen& screen, const FormHeaderRecord& header);
// Field n's help box (1-7).
void ShowHeaderHelp(dos::Screen& screen, int n);
// The command line's help box with "Right Arrow" blinking, then row 24's prompt.
void DrawHeaderCommandLine(dos::Screen& screen);
// Row 24 blanked, then "Active Keys: ..." from column 4; leaves colour 15 on 1.
void DrawHeaderActiveKeys(dos::Screen& screen);

}  // namespace jex::form
