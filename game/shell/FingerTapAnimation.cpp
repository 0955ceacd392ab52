/*
 * Plays a looping tap as one tween sequence that moves and scales the finger image. Enabling
 * starts it when an image is set; disabling kills it and puts the image back at its rest position
 * and scale 1. PlayAnimation restarts through Stop, so at most one sequence drives the image.
 */
#include "game/shell/FingerTapAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts::UI {

const bool FingerTapAnimation::registered = Engine::TypeBuilder<FingerTapAnimation>("FingerTapAnimation")
                                                .Base<Engine::Behaviour>()
                                                .Field("fingerImage", &FingerTapAnimation::fingerImage)
                                                .Field("tapScale", &FingerTapAnimation::tapScale)
                                                .Field("tapDuration", &FingerTapAnimation::tapDuration)
                                                .Field("pauseBetweenTaps", &FingerTapAnimation::pauseBetweenTaps)
                                                .Field("tapOffset", &FingerTapAnimation::tapOffset)
                                                .Done();

void FingerTapAnimation::OnEnable() {
  if (fingerImage) PlayAnimation();
}

void FingerTapAnimation::OnDisable() { Stop(); }

void FingerTapAnimation::Stop() {
  // Without an active sequence there is no tap to undo, and _rest may still be its initial zero,
  // so restoring it would misplace the finger.
  if (!_seq.IsActive()) return;
  _seq.Kill();
  _seq = Engine::Sequence();
  // The next show taps from where the finger rests, not from mid-tap.
  if (Engine::UI::Image* image = fingerImage.Get()) {
    Engine::UI::RectTransform::Ensure(image->GetGameObject())->SetAnchoredPosition(_rest);
    image->GetTransform()->SetLocalScale(Engine::Vectors::One);
  }
}

void FingerTapAnimation::PlayAnimation() {
  Engine::UI::Image* image = fingerImage.Get();
  if (!image) return;
  // Must come before _rest is read: a position taken in mid-tap would become the new rest, and the
  // finger would drift with each restart.
  Stop();
  auto* rect = Engine::UI::RectTransform::Ensure(image->GetGameObject());
  _rest = rect->AnchoredPosition();
  const Engine::Vector2 pressed = _rest + Engine::Vector2{tapOffset.x, tapOffset.y};
  using Engine::UI::RectTransform;
  auto move = [rect](Engine::Vector2 to, float seconds) {
    return Engine::Tweens::On(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
  };
  _seq = Engine::Tweens::CreateSequence();
  // Each Join runs alongside the move appended before it. With the default values one loop takes
  // 0.2 s down, 0.05 s hold, 0.2 s up and 0.3 s pause, 0.75 s in all; TapSeconds adds up the same
  // parts, so a change here needs one there.
  _seq.Append(move(pressed, tapDuration).SetEase(Engine::Ease::OutQuad))
      .Join(Engine::Tweens::Scale(image->GetTransform(), tapScale, tapDuration).SetEase(Engine::Ease::OutQuad))
      .AppendInterval(HoldSeconds)
      .Append(move(_rest, tapDuration).SetEase(Engine::Ease::InQuad))
      .Join(Engine::Tweens::Scale(image->GetTransform(), 1.0f, tapDuration).SetEase(Engine::Ease::InQuad))
      .AppendInterval(pauseBetweenTaps)
      .SetLoops(-1, Engine::LoopType::Restart);
  _seq.SetLink(GetGameObject());
}

}  // namespace Game::Scripts::UI
