#pragma once
// DoubleCustomizeItemObject: an item made of a left and a right object (a pair of shoes or of
// gloves), which the double container moves onto the character's left and right anchors.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/CustomizeItem.h"

namespace Game::Scripts::CustomizeCharacterSystem {

class DoubleCustomizeItemObject : public CustomizeItemObject {
 public:
  Engine::GameObject* LeftSideObject() const { return leftSideObject.Get(); }
  Engine::GameObject* RightSideObject() const { return rightSideObject.Get(); }

  static const bool registered;

 private:
  Engine::Ref<Engine::GameObject> leftSideObject;
  Engine::Ref<Engine::GameObject> rightSideObject;
};

}  // namespace Game::Scripts::CustomizeCharacterSystem
