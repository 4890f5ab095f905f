// The check of a field's attributes text (PromptAttributes): up to three blank-separated
// items, the attribute words, the date and time formats and the mask length; and the
// choice of field 11's help box from the entry counter and the last check.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jex::form {

enum class MaskError { None = 0, NumericField = 1, Length = 2 };

struct AttributeCheck {
  bool accepted = false;
  std::string word1;        // item 1 upper-cased, trailing blanks removed
  std::string word2;        // item 2 upper-cased, trailing blanks removed
  std::string item3;        // item 3 as taken, its blank included
  MaskError mask_error = MaskError::None;
  int field_length = 0;     // for the mask-length help
  int mask_length = 0;
};

// Checks `attributes` of a field with the given length text and type ("L"/"N", any case).
// Items beyond the third are ignored, as the third is (except by its length in a mask).
AttributeCheck CheckPromptAttributes(std::string_view attributes, std::string_view length,
                                     std::string_view type);

struct HelpBoxText {
  std::string title;
  std::array<std::string, 3> lines;
};

enum class AttributeHelp { General, DateFormats, TimeFormats, MaskOnNumeric, MaskLength };

// Field 11's help for the entry counter (already raised for this entry) and the last
// check: odd counters the general help, even ones the date or time formats; a mask error
// of the last check takes precedence.
AttributeHelp ChooseAttributeHelp(int entry_counter, const AttributeCheck& last);
HelpBoxText AttributeHelpText(AttributeHelp help, const AttributeCheck& last);

}  // namespace jex::form
