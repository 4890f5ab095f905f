// What the report and inquiry generators know of the program they write: the fields of
// its lists resolved to their form records, the listing mode, the names and texts it
// shows; and the format table of its numeric print formats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/definitions/form_fields.h"
#include "common/records/form_records.h"

namespace jex::gen {

// Sub-totals at breaks and totals; totals only; a blank line at breaks; a plain listing.
enum class ListingMode { Subtotals, Totals, Breaks, Plain };

ListingMode ModeFor(size_t total_items, size_t break_items);
bool HasSubtotals(ListingMode mode);  // "S"
bool HasTotals(ListingMode mode);     // "S" or "T"
bool HasBreaks(ListingMode mode);     // "S" or "B"

// One field of a list: a form field by its number among the live fields, or a blank item
// (number 0 in a label-style print list).
struct ListingField {
  int number = 0;                 // 1..n; 0 for a blank item
  std::string var;                // the variable name without trailing blanks
  bool text = true;               // type "L"
  bool work = false;              // a work variable ("DEFINE"): not part of the data record
  std::string length_text;        // the 2-character length field as stored
  std::string decimals_text;      // the 2-character decimals field as stored
  int length = 0;                 // the two read as numbers
  int decimals = 0;
  std::string report_title;       // 25 characters as stored
  std::string type_name;          // STRING, INTEGER, LONG, SINGLE or DOUBLE
  definitions::FieldFacts facts;  // what the definitions' rules read of the field

  bool blank() const { return number == 0; }
};

ListingField ListingFieldFrom(const FieldDefinitionRecord& record, int number);

struct ListingPlan {
  std::string record;             // R: the data record variable, the data base name in lower case
  std::string data_file;          // the data file name, DB + "." + data extension
  std::string program_name;       // the definition's program name, 8 characters as stored
  std::string title;              // the definition's title, 50 characters as stored
  std::string exit_program;       // the form header's exit program, 8 characters as stored
  std::vector<ListingField> record_fields;  // every live field, in field-number order
  std::vector<ListingField> print, sort, total, breaks;
  ListingMode mode = ListingMode::Plain;

  // The numeric items of the total list, each field once: the ones that get accumulators.
  std::vector<ListingField> Accumulated() const;
  // True when a numeric print item's field is totalled (has an accumulator).
  bool Totalled(const ListingField& field) const;
};

// The field as the generated program names it: R.V for a field of the record, V (text:
// V$) for a work variable.
std::string FieldReference(const ListingPlan& plan, const ListingField& field);

// Numbers in the generated lines: plain digits, or with a blank before a number >= 0.
std::string Plain(long n);
std::string Signed(long n);

// The numeric print format names of one program ("f7.2$"), in order of registration.
class MaskTable {
 public:
  static constexpr size_t kCapacity = 20;
  // Registers the name; false when it was registered already.
  bool Register(const std::string& name);
  const std::vector<std::string>& names() const { return names_; }
  void Clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
};

// The format name of a numeric field ("f" + length + "." + decimals + "$"), and that of
// its total (two positions wider).
std::string FormatName(const ListingField& field);
std::string TotalFormatName(const ListingField& field);

}  // namespace jex::gen
