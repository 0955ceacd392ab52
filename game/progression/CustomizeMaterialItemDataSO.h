#pragma once
// CustomizeMaterialItemDataSO: an item that recolours a material slot (hair, skin, shirt and
// trousers colours, the face), optionally with a texture; without one the slot keeps its
// texture.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"
#include "game/progression/CustomizeItemDataSO.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeMaterialItemDataSO : public CustomizeItemDataSO {
 public:
  Engine::Color GetColor() const { return color; }
  const std::shared_ptr<Engine::Texture2D>& GetTexture() const { return texture; }

  static const bool registered;

 private:
  Engine::Color color{1, 1, 1, 1};
  std::shared_ptr<Engine::Texture2D> texture;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
