// PromptAttributes: taking the attributes text apart, checking it, and field 11's helps.
#include "form/attribute_check.h"

#include <cmath>

#include "basic/numbers.h"
#include "basic/text.h"

namespace jex::form {
namespace {

constexpr std::string_view kAttributeWords =
    "*MASK*RANGE*NOMAINT*LIMIT*UPPERCASE*LOWERCASE*PROPER*RIGHTJUSTIFY*DEFINE*FILEONLY";

constexpr std::string_view kDateFormats[] = {
    "MMDDYY,MM-DD-YY,YYYY-MM-DD,MM-DD-YYYY,MMDDYYYY,YYMMDD,YYYYMMDD,YY-MM-DD,JULIAN,ELAPSED,DATESTAMP,",
    "MMDDYY,MM/DD/YY,YYYY/MM/DD,MM/DD/YYYY,MMDDYYYY,YYMMDD,YYYYMMDD,YY/MM/DD,JULIAN,ELAPSED,DATESTAMP,",
    "MMDDYY,MM.DD.YY,YYYY.MM.DD,MM.DD.YYYY,MMDDYYYY,YYMMDD,YYYYMMDD,YY.MM.DD,JULIAN,ELAPSED,DATESTAMP,",
    "MMDDYY,MM:DD:YY,YYYY:MM:DD.MM:DD:YYYY,MMDDYYYY,YYMMDD,YYYYMMDD,YY:MM:DD,JULIAN,ELAPSED,DATESTAMP,"};

constexpr std::string_view kTimeFormats[] = {
    "HH:MM,HH:MM:SS,HHMM,HHMMSS,TIMESTAMP", "HH-MM,HH-MM-SS,HHMM,HHMMSS,TIMESTAMP",
    "HH.MM,HH.MM.SS,HHMM,HHMMSS,TIMESTAMP", "HH/MM,HH/MM/SS,HHMM,HHMMSS,TIMESTAMP"};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

template <size_t N>
bool InAnyList(std::string_view word, const std::string_view (&lists)[N]) {
  for (std::string_view list : lists) {
    if (list.find(word) != std::string_view::npos) return true;
  }
  return false;
}

int RoundedValue(std::string_view text) {
  double v = basic::RoundHalfEven(basic::Val(text));
  if (!std::isfinite(v)) return 0;
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int>(v);
}

}  // namespace

AttributeCheck CheckPromptAttributes(std::string_view attributes, std::string_view length,
                                     std::string_view type) {
  AttributeCheck check;
  std::string t = basic::RTrim(attributes) + " ";
  std::string items[3];
  for (int n = 0; n < 3; ++n) {
    size_t blank = t.find(' ');
    if (blank == std::string::npos) break;
    items[n] = t.substr(0, blank + 1);
    t = t.substr(blank + 1);
  }
  check.word1 = basic::RTrim(basic::UCase(items[0]));
  check.word2 = basic::RTrim(basic::UCase(items[1]));
  check.item3 = items[2];

  bool mask_ok = true;
  if (StartsWith(check.word1, "MASK")) {
    check.field_length = RoundedValue(length);
    check.mask_length = static_cast<int>(check.word2.size() + check.item3.size());
    bool numeric = !type.empty() && (type[0] == 'N' || type[0] == 'n');
    if (check.mask_length != check.field_length) {
      check.mask_error = MaskError::Length;
    } else if (numeric) {
      check.mask_error = MaskError::NumericField;
    }
    mask_ok = check.mask_error == MaskError::None;
  }

  if (mask_ok && kAttributeWords.find("*" + check.word1) != std::string_view::npos) {
    check.accepted = true;
  } else if (StartsWith(check.word1, "DATE") && check.word2.size() >= 6 && InAnyList(check.word2, kDateFormats)) {
    check.accepted = true;
  } else if (StartsWith(check.word1, "TIME") && check.word2.size() >= 4 && InAnyList(check.word2, kTimeFormats)) {
    check.accepted = true;
  }
  return check;
}

AttributeHelp ChooseAttributeHelp(int entry_counter, const AttributeCheck& last) {
  if (last.mask_error == MaskError::NumericField) return AttributeHelp::MaskOnNumeric;
  if (last.mask_error == MaskError::Length) return AttributeHelp::MaskLength;
  if (entry_counter % 2 != 0) return AttributeHelp::General;
  return StartsWith(last.word1, "DATE") ? AttributeHelp::DateFormats : AttributeHelp::TimeFormats;
}

HelpBoxText AttributeHelpText(AttributeHelp help, const AttributeCheck& last) {
  const std::string title = "JEX Help - 11";
  switch (help) {
    case AttributeHelp::General:
      return {title,
              {"This field limits the data that can be entered. Valid types are:",
               "Date [Format], Time [Format], Range [Low,High], NoMaint, Mask [#]",
               "Limit [Values], UpperCase, LowerCase, Proper, RightJustify, Define"}};
    case AttributeHelp::DateFormats:
      return {title,
              {"Date formats: MMDDYY, MMDDYYYY, MM-DD-YY, MM-DD-YYYY, YYYYMMDD,",
               "YYMMDD, MMDDYYYY, YYYY-MM-DD, YY-MM-DD, JULIAN, ELAPSED, DATESTAMP",
               "You may substitute the characters / . : for the - if desired."}};
    case AttributeHelp::TimeFormats:
      return {title,
              {"Time formats: HHMM, HH:MM, HHMMSS, HH:MM:SS, TIMESTAMP. You may",
               "substitue the characters / , . for the : if desired. This command",
               "is case insenstive.  Example HH:MM is the same as hh:mm."}};
    case AttributeHelp::MaskOnNumeric:
      return {title,
              {"You MAY NOT use Mask with numeric fields. Press <Esc> and ",
               "<Enter> to exit to the option prompt.  You may change field 7",
               "to Letters and then use Mask sucessfully."}};
    case AttributeHelp::MaskLength:
      return {title,
              {"The number of Mask Characters must be equal the Variable's length.",
               "The [#] represents actual data.  Example: [Mask (###) ###-####].",
               "The current Variable length is " + std::to_string(last.field_length) + " and Mask length is " +
                   std::to_string(last.mask_length) + "."}};
  }
  return {title, {"", "", ""}};
}

}  // namespace jex::form
