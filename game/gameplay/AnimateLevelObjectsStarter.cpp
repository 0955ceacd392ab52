#include "game/gameplay/AnimateLevelObjectsStarter.h"

#include "game/gameplay/IAnimatableComposite.h"
#include "game/gameplay/IAnimatableObject.h"

namespace Game::Scripts::Level {

using Extensions::FindComponentExtensions;

AnimateLevelObjectsStarter::AnimateLevelObjectsStarter(::StarterPoint* starterPoint,
                                                       DataTypes::FloatRange updateInterval)
    : Starter(starterPoint, updateInterval) {
  // Composites first: initialising one marks its members, which then stay off this list.
  for (IAnimatableComposite* composite : FindComponentExtensions::FindComponents<IAnimatableComposite>()) {
    composite->Initialize();
    AddStarterObject(composite);
  }
  for (IAnimatableObject* object : FindComponentExtensions::FindComponents<IAnimatableObject>())
    if (!object->IsCompositeObject()) AddStarterObject(object);
}

void AnimateLevelObjectsStarter::TickUpdate() {
  const Objects inReach = ActualStarterObjects();  // an object's step may change the list
  for (const Engine::Ref<IAnimatable>& object : inReach)
    if (object) object->Animate();
  Starter::TickUpdate();
}

}  // namespace Game::Scripts::Level
