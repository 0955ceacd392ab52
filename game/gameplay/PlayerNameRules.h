#pragma once
// PlayerNameRules: what a typed player name becomes before it is kept. The name is shown on
// every other player's character and sent as the network nickname, so markup must not reach
// their labels ("<color=red>", "<sprite name=...>" are dropped), surrounding blanks go, and it
// is cut to kMaxLength characters (code points, so a Cyrillic name is not cut mid-letter).
// A name that is left empty is refused: an empty name would also mean "never asked".
#include <cstddef>
#include <optional>
#include <string>

namespace Game::Scripts::Infrastructure {

struct PlayerNameRules {
  static constexpr std::size_t kMaxLength = 16;

  // The name to keep, or nothing when no name is left.
  static std::optional<std::string> Clean(const std::string& typed);
};

}  // namespace Game::Scripts::Infrastructure
