// The ten fields of the settings screen: where each stands, its label, the part of the
// settings record it edits, its help box, the default of a new record and the rule applied
// when it is accepted.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/records/setup_record.h"

namespace jex::setup {

inline constexpr int kSetupFieldCount = 10;
inline constexpr int kValueColumn = 26;
inline constexpr int kLabelColumn = 5;

enum class FieldRule {
  Directory,         // trailing "\" added, upper case
  UpperCase,
  CapitalisedWords,
  PrinterCodes,      // kept as typed; the printer codes file is rewritten
};

struct SetupField {
  int row;
  std::string_view label;                 // 20 characters
  std::string SetupRecord::*value;        // the record's field
  int width;
  std::string_view default_value;         // given to a new record before the field is edited
  FieldRule rule;
  std::array<std::string_view, 3> help;   // the help box's text lines
};

// Field n, 1 to 10.
const SetupField& SetupFieldAt(int n);

// The help box of the command line.
inline constexpr std::string_view kCommandLineHelpTitle = "JEX Help - <>";
extern const std::array<std::string_view, 3> kCommandLineHelp;

}  // namespace jex::setup
