/*
 * Splits an identifier into words with one regular expression, built on the first call and kept.
 */
#include "game/diagnostics/DebugLabels.h"

#include <regex>

namespace DevTools::DebugScene {

std::string SplitWords(const std::string& identifier) {
  static const std::regex boundary("([a-z])([A-Z])");
  // The match consumes both letters, so $1 and $2 put them back around the blank.
  return std::regex_replace(identifier, boundary, "$1 $2");
}

}  // namespace DevTools::DebugScene
