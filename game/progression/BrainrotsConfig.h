#pragma once
// BrainrotsConfig: one collectible brainrot. Its Id is both the key of the collection (the
// inventory and the level map count by it) and what the player sees: the text tables hold
// its name under NameKey().
//
//   { "type": "BrainrotsConfig", "Id": "Bonko", "PhraseClip": "phrase_bonko",
//     "Icon": "UI/Brainrots/Bonko", "Prefab": "Prefabs/Brainrots/Bonko" }
#include <string>

#include "game/progression/PrefabConfig.h"

namespace Game::Scripts::Infrastructure::Configs {

class BrainrotsConfig : public PrefabConfig {
 public:
  std::string Id;
  std::string PhraseClip;  // the voice sound played on pick-up; empty: silent

  // The text-table key of the name shown for a brainrot id.
  static std::string NameKey(const std::string& id) { return "brainrot_" + id; }

  static const bool registered;
};

}  // namespace Game::Scripts::Infrastructure::Configs
