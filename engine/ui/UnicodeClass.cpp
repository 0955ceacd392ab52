/*
 * Tells letters and decimal digits by binary search in included range tables, which must be sorted
 * and free of overlaps.
 */
#include "engine/ui/UnicodeClass.h"

#include <algorithm>
#include <iterator>

namespace Engine::UI::UnicodeClass {
namespace {

struct CodePointRange {
  char32_t first, last;
};

#include "engine/ui/UnicodeClassTables.inc"

template <std::size_t N>
bool InRanges(const CodePointRange (&ranges)[N], char32_t c) {
  // Finds the first range starting after c; only the one before it can hold c, and there may be
  // none.
  const CodePointRange* after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                                 [](char32_t v, const CodePointRange& r) { return v < r.first; });
  return after != std::begin(ranges) && c <= std::prev(after)->last;
}

}  // namespace

bool IsLetter(char32_t codepoint) { return InRanges(kLetterRanges, codepoint); }
bool IsDecimalDigit(char32_t codepoint) { return InRanges(kDecimalDigitRanges, codepoint); }

}  // namespace Engine::UI::UnicodeClass
