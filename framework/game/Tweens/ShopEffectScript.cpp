/*
 * Starts up to four independent endless sequences from Awake, one for each flag that is set. Every
 * sequence loops with Restart, so its last step is built to end where its first began and the jump
 * back does not show. Flags are read only in Awake; changing one later has no effect on what is
 * already running.
 */
#include "framework/game/Tweens/ShopEffectScript.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

const bool ShopEffectScript::registered = Engine::TypeBuilder<ShopEffectScript>("ShopEffectScript")
                                              .Base<Engine::Behaviour>()
                                              .Field("isRotate", &ShopEffectScript::isRotate)
                                              .Field("isScale", &ShopEffectScript::isScale)
                                              .Field("isViewAndHide", &ShopEffectScript::isViewAndHide)
                                              .Field("isPulse", &ShopEffectScript::isPulse)
                                              .Field("duration", &ShopEffectScript::duration)
                                              .Field("scaleMultiply", &ShopEffectScript::scaleMultiply)
                                              .Field("defaultScale", &ShopEffectScript::defaultScale)
                                              .Field("rectTransform", &ShopEffectScript::rectTransform)
                                              .Done();

void ShopEffectScript::Awake() {
  // A rectangle assigned beforehand is kept; otherwise the one on this object is looked up. If
  // there is none, the view-and-hide motion is skipped.
  if (!rectTransform) rectTransform = Engine::Ref<Engine::UI::RectTransform>(GetComponent<Engine::UI::RectTransform>());
  Engine::Transform* target = GetTransform();  // the rectangle lives beside it and shares its pose
  if (isRotate) StartRotation(target);
  if (isScale) StartScale(target);
  if (isViewAndHide && rectTransform) StartViewAndHide(rectTransform.Get());
  if (isPulse) StartPulse(target);
}

void ShopEffectScript::StartRotation(Engine::Transform* target) {
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  // FastBeyond360 lets the turn cover the full -360 degrees. Starting from z = 0 the end looks the
  // same as the start, and linear ease keeps the speed even across the restart.
  sequence.Append(Engine::Tweens::Rotate(target, {0, 0, -360}, duration, Engine::RotateMode::FastBeyond360)
                      .SetEase(Engine::Ease::Linear));
  sequence.SetLoops(-1, Engine::LoopType::Restart);
}

void ShopEffectScript::StartScale(Engine::Transform* target) {
  // Overwrites the registered value with the scale the object really has, so both steps are
  // relative to that.
  defaultScale = target->LocalScale();
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::Tweens::Scale(target, defaultScale * scaleMultiply, duration));
  // Returning to the starting scale closes the loop. With the default duration of 5 and factor of
  // 1.1, one cycle grows by a tenth over 5 s and shrinks back over another 5 s.
  sequence.Append(Engine::Tweens::Scale(target, defaultScale, duration));
  sequence.SetLoops(-1, Engine::LoopType::Restart);
}

void ShopEffectScript::StartViewAndHide(Engine::UI::RectTransform* target) {
  // The place is drawn once, before the loop is built, so every repeat pops up at the same spot;
  // the same goes for the time and size below.
  target->SetAnchoredPosition(
      {static_cast<float>(Engine::Random::Range(-300, 300)), static_cast<float>(Engine::Random::Range(0, 200))});
  Engine::Transform* pose = target->GetTransform();
  // The scale must be zero before the first step, to match the zero on which each cycle ends.
  pose->SetLocalScale({0, 0, 0});
  // Used for growing and again for shrinking, so a full cycle lasts between 1 and 4 s.
  float shownFor = Engine::Random::Range(0.5f, 2.0f);
  float size = Engine::Random::Range(0.5f, 1.5f);
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::Tweens::Scale(pose, Engine::Vector3{size, size, size}, shownFor));
  sequence.Append(Engine::Tweens::Scale(pose, 0.0f, shownFor));
  sequence.SetLoops(-1, Engine::LoopType::Restart);
}

void ShopEffectScript::StartPulse(Engine::Transform* target) {
  defaultScale = target->LocalScale();
  Engine::Sequence sequence = Engine::Tweens::CreateSequence();
  // A strong beat to 1.2 and a weaker one to 1.1, four steps of 0.2 s, then a 2 s rest: 2.8 s per
  // cycle.
  sequence.Append(Engine::Tweens::Scale(target, defaultScale * 1.2f, 0.2f));
  sequence.Append(Engine::Tweens::Scale(target, defaultScale, 0.2f));
  sequence.Append(Engine::Tweens::Scale(target, defaultScale * 1.1f, 0.2f));
  sequence.Append(Engine::Tweens::Scale(target, defaultScale, 0.2f));
  // Tweens to the scale already reached, so it changes nothing visible and only takes up time.
  sequence.Append(Engine::Tweens::Scale(target, defaultScale, 2.0f));  // the rest between pulses
  sequence.SetLoops(-1, Engine::LoopType::Restart);
}
