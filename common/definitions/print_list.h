// The report generator's reading of a print list: items ended by ",", ";", "/" or "?".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jex::definitions {

// At most this many items in a list of a definition.
inline constexpr int kMaxListItems = 25;

struct PrintItem {
  int16_t field = 0;   // the item's leading number rounded halves to even; 0 for none (a
                       // blank-line item of a label list) or one beyond 16 bits
  char separator = ',';  // the character that ended the item; the last item gets ","
  std::string text;    // the characters before the separator, as typed
};

// ParsePrintList: the list without trailing blanks, followed by ",", cut after each
// separator. An empty or all-blank list gives no items; "1,2," gives a third item 0. Every
// item is returned (a damaged list may hold more than kMaxListItems: the checks refuse it).
std::vector<PrintItem> ParsePrintList(std::string_view list);

// An item's number as the lists read it: blanks ignored, reading stops at the first
// character that cannot continue a number, rounded halves to even; 0 for no number or one
// beyond 16 bits.
int16_t ListItemNumber(std::string_view text);

// The field numbers of the items, in order.
std::vector<int> ItemFields(const std::vector<PrintItem>& items);

}  // namespace jex::definitions
