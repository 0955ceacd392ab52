/*
 * Builds the hop as a relative move played forth and back. With the defaults the object rises 0.5
 * in 0.25 seconds and is back after 0.5 seconds.
 */
#include "framework/game/TweenEffects/Jump.h"

#include "engine/scene/FieldCodec.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Scripts::Game::Common::Fun::TweenEffects::JumpEffect {

using Fields = Engine::StructFields<Jump>;
const bool Jump::registered = Fields::Add("_jumpVector", &Jump::_jumpVector) &&
                              Fields::Add("_duration", &Jump::_duration) && Fields::Add("_ease", &Jump::_ease);

Engine::Tween Jump::Apply(Engine::Transform* transform) {
  // The loop count must stay even for the hop to end at its start.
  return Engine::Tweens::BlendableLocalMoveBy(transform, _jumpVector, _duration)
      .SetEase(_ease)
      .SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Game::Scripts::Game::Common::Fun::TweenEffects::JumpEffect
