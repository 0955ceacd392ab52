#include "framework/game/TweenEffects/TweenEffectObject.h"

#include "engine/scene/TypeRegistry.h"

namespace Additions::TweenEffects {

const bool TweenEffectObject::registered =
    Engine::TypeBuilder<TweenEffectObject>("TweenEffectObject").Base<Engine::Behaviour>().Done();

}  // namespace Additions::TweenEffects
