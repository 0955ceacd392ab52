#pragma once
// ResourceIcon: the icon sprite of a currency, the resource "ResourceIcons/" + its member name.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Resources.h"

namespace GameResources {

class ResourceIcon {
 public:
  static constexpr const char* Path = "ResourceIcons/";

  // Null (the resource loader logs which) when the sprite is missing.
  template <typename E>
  static std::shared_ptr<Engine::Sprite> GetIconSprite(E type) {
    return Engine::Resources::Load<Engine::Sprite>(Path + Engine::EnumNames<E>::Name(type));
  }
};

}  // namespace GameResources
