#include "framework/game/TweenEffects/TweenEffectObject.h"

#include "engine/scene/TypeRegistry.h"

namespace Additions::TweenEffects {

// Play is bindable, so a button in a data file can start any effect.
const bool TweenEffectObject::registered = Engine::TypeBuilder<TweenEffectObject>("TweenEffectObject")
                                               .Base<Engine::Behaviour>()
                                               .Method("Play", &TweenEffectObject::Play)
                                               .Done();

}  // namespace Additions::TweenEffects
