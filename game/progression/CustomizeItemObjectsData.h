#pragma once
// CustomizeItemObjectsData: a level scene's own look catalogue (no default look), from which
// bots draw random looks and the level's bait items are chosen.
#include <string>

#include "engine/core/Component.h"
#include "game/progression/CustomizeItemCatalogue.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class CustomizeItemObjectsData : public Engine::Component, public CustomizeItemCatalogue {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  Engine::Transform* TemplateHolderParent() const override { return GetTransform(); }
  std::string CatalogueName() const override;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
