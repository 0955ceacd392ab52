#pragma once
// What the equip containers do alike with the item objects they make from templates: a made
// object sits at its container's origin, and the list of made objects skips the ones the
// scene has freed since.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Scripts::CustomizeCharacterSystem {

inline void AttachAtOrigin(Engine::Transform& item, Engine::Transform* container) {
  item.SetParent(container, false);
  item.SetLocalPosition({0, 0, 0});
  item.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  item.SetLocalScale({1, 1, 1});
}

template <typename ItemObject>
std::vector<ItemObject*> LiveItemObjects(const std::vector<Engine::Ref<ItemObject>>& made) {
  std::vector<ItemObject*> live;
  for (const auto& object : made)
    if (object) live.push_back(object.Get());
  return live;
}

}  // namespace Game::Scripts::CustomizeCharacterSystem
