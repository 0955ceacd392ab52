/*
 * Runs two independent tweens on the object's transform, one on local height and one on local
 * rotation. Start builds both, and as neither ends by itself, OnDestroy kills them through the
 * kept handles.
 */
#include "game/gameplay/HoverAnimation.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::UI {

const bool HoverAnimation::registered = Engine::TypeBuilder<HoverAnimation>("HoverAnimation")
                                            .Base<Engine::Behaviour>()
                                            .Field("hoverAmplitude", &HoverAnimation::hoverAmplitude)
                                            .Field("hoverDuration", &HoverAnimation::hoverDuration)
                                            .Field("rotationDuration", &HoverAnimation::rotationDuration)
                                            .Field("rotationAxis", &HoverAnimation::rotationAxis)
                                            .Done();

void HoverAnimation::Start() {
  Engine::Transform* transform = GetTransform();
  _startLocalPosition = transform->LocalPosition();
  const float y = _startLocalPosition.y;
  _hover = Engine::Tweens::CreateSequence();
  // Yoyo plays the pair backwards on alternate loops, so the height never jumps at the seam: from
  // y = 1 the defaults reach 1.05 at 2 s, 0.95 at 4 s and 1.05 again at 6 s.
  _hover
      .Append(Engine::Tweens::LocalMoveY(transform, y + hoverAmplitude, hoverDuration).SetEase(Engine::Ease::InOutSine))
      .Append(Engine::Tweens::LocalMoveY(transform, y - hoverAmplitude, hoverDuration).SetEase(Engine::Ease::InOutSine))
      .SetLoops(-1, Engine::LoopType::Yoyo);
  // With an axis such as (0, 1, 0) each loop is a full turn ending where it began, so Restart
  // shows no jump.
  _spin = Engine::Tweens::LocalRotate(transform, rotationAxis * 360.0f, rotationDuration,
                                      Engine::RotateMode::FastBeyond360)
              .SetEase(Engine::Ease::Linear)
              .SetLoops(-1, Engine::LoopType::Restart);
}

void HoverAnimation::OnDestroy() {
  _hover.Kill();
  _spin.Kill();
}

}  // namespace Game::Scripts::UI
