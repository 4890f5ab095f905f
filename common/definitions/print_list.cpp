// Splits a print list at its separators and reads each item's field number.
#include "common/definitions/print_list.h"


#include "common/definitions/definition_record.h"
#include "common/rounded_number.h"

namespace jex::definitions {

namespace {

bool IsSeparator(char c) { return c == ',' || c == ';' || c == '/' || c == '?'; }

}  // namespace

int16_t ListItemNumber(std::string_view text) {
  return RoundedVal16(text).value_or(0);
}

std::vector<PrintItem> ParsePrintList(std::string_view list) {
  std::vector<PrintItem> items;
  // The added comma closes the last item, so the loop needs no step after it: "1,2" becomes "1,2,"
  // and gives two items.
  const std::string work = std::string(TrimRight(list)) + ",";
  // Just an all-blank list stops here. A typed "," has become ",," and gives two empty items.
  if (work == ",") return items;
  size_t start = 0;
  for (size_t p = 0; p < work.size(); ++p) {
    if (!IsSeparator(work[p])) continue;
    PrintItem item;
    item.text = work.substr(start, p - start);
    // An empty item and a number that is too large both give 0; the text kept beside it tells them
    // apart.
    item.field = ListItemNumber(item.text);
    item.separator = work[p];
    items.push_back(std::move(item));
    start = p + 1;
  }
  return items;
}

std::vector<int> ItemFields(const std::vector<PrintItem>& items) {
  std::vector<int> out;
  out.reserve(items.size());
  for (const PrintItem& i : items) out.push_back(i.field);
  return out;
}

}  // namespace jex::definitions
