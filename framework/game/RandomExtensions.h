#pragma once
// RandomExtensions: percent chances on the shared generator.
namespace Game::Scripts::Extensions {

class RandomExtensions {
 public:
  RandomExtensions() = default;
  // True with probability percent / 100: never at 0 or below, always at 100 or above.
  static bool Chance(int percent);
};

}  // namespace Game::Scripts::Extensions
