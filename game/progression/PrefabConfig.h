#pragma once
// PrefabConfig: the base of the collection's data assets that stand for something placed in the
// world: its icon for the windows and the resource address its template is made from.
//
//   { "type": "BrainrotsConfig", "Icon": "UI/Brainrots/Bonko", "Prefab": "Prefabs/Brainrots/Bonko", ... }
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

namespace Game::Scripts::Infrastructure::Configs {

class PrefabConfig : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Sprite> Icon;
  std::string Prefab;  // resource address of the template

  static const bool registered;

 protected:
  PrefabConfig() = default;
};

}  // namespace Game::Scripts::Infrastructure::Configs
