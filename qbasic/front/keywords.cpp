// Keyword lookup: a binary search over the alphabetical spelling table.
#include "qbasic/front/keywords.h"

#include <algorithm>
#include <array>

namespace qbasic::front {

namespace {

// Maps words to keyword values and back through one constant table, generated from the list in
// keywords.h and checked for order at compile time.
struct Entry {
  std::string_view spelling;
  Kw kw;
};

constexpr std::array kTable = {
#define QB_KW_ENTRY(e, s) Entry{s, Kw::e},
    QB_KEYWORDS(QB_KW_ENTRY)
#undef QB_KW_ENTRY
};

// Demands strictly rising spellings, so a duplicate fails the build as well as a misplaced entry.
constexpr bool IsSorted() {
  for (size_t i = 1; i < kTable.size(); ++i)
    if (!(kTable[i - 1].spelling < kTable[i].spelling)) return false;
  return true;
}
static_assert(IsSorted(), "keyword table must be in alphabetical order");

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

Kw LookupKeyword(std::string_view word) {
  // The limit protects buf, which has room for 16 characters; a keyword longer than that could
  // never be found.
  if (word.empty() || word.size() > 16) return Kw::None;
  char buf[16];
  for (size_t i = 0; i < word.size(); ++i) buf[i] = Upper(word[i]);
  std::string_view up(buf, word.size());
  auto it = std::lower_bound(kTable.begin(), kTable.end(), up,
                             [](const Entry& e, std::string_view w) { return e.spelling < w; });
  if (it != kTable.end() && it->spelling == up) return it->kw;
  return Kw::None;
}

// The table is ordered by spelling, not by value, so this is a linear scan. None has no entry and
// falls through to the empty view.
std::string_view KeywordSpelling(Kw kw) {
  for (const Entry& e : kTable)
    if (e.kw == kw) return e.spelling;
  return {};
}

}  // namespace qbasic::front
