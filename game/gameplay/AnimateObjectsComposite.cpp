/*
 * Gathers the animated objects below this one into a list and steps them in that order, skipping
 * empty references.
 */
#include "game/gameplay/AnimateObjectsComposite.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/game/FindComponentExtensions.h"

namespace Game::Scripts::Level {

const bool AnimateObjectsComposite::registered =
    Engine::TypeBuilder<AnimateObjectsComposite>("AnimateObjectsComposite").Base<Engine::Behaviour>().Done();

void AnimateObjectsComposite::Initialize() {
  // Clearing first lets a repeated call rebuild the list instead of holding a member twice.
  animatableObjects.clear();
  for (IAnimatableObject* member :
       Extensions::FindComponentExtensions::FindAllComponentsInChildren<IAnimatableObject>(*GetTransform(), false)) {
    member->SetIsCompositeObject(true);
    animatableObjects.emplace_back(member);
  }
}

void AnimateObjectsComposite::Animate() {
  for (const Engine::Ref<IAnimatableObject>& member : animatableObjects)
    if (member) member->Animate();
}

}  // namespace Game::Scripts::Level
