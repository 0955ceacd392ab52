/*
 * Fills and animates the popup for one drop. SetDrop only sets the contents; Show makes the object
 * visible and plays the whole run, which ends by calling Hide, and Hide deactivates the object
 * before it raises the event. Both keep their sequence in _tween, so at most one is held at a
 * time.
 */
#include "game/progression/ChestDropShower.h"

#include <string>

#include "audio/game/SoundsController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Chest {

using Engine::UI::CanvasGroup;

const bool ChestDropShower::registered = Engine::TypeBuilder<ChestDropShower>("ChestDropShower")
                                             .Base<Engine::Behaviour>()
                                             .Field("icon", &ChestDropShower::icon)
                                             .Field("countText", &ChestDropShower::countText)
                                             .Field("canvasGroup", &ChestDropShower::canvasGroup)
                                             .Done();

void ChestDropShower::OnDestroy() { _tween.Kill(); }

void ChestDropShower::SetDrop(const Infrastructure::Configs::ChestDrop& drop) {
  Sounds::SoundsController::PlaySound("reward");
  // A drop without an item leaves the icon as it was; the count is still updated.
  if (icon && drop.ItemConfig) icon->SetSprite(drop.ItemConfig->Icon);
  if (countText) countText->SetText(std::to_string(drop.Count));
}

void ChestDropShower::Show(float duration) {
  // A Hide still running would otherwise go on to deactivate the object shown here.
  _tween.Kill();
  GetGameObject()->SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  GetTransform()->SetLocalScale(Engine::Vector3(0, 0, 0));
  _tween = Engine::Tweens::CreateSequence();
  // The fade takes half the growth's time: with a duration of 0.4 it is opaque after 0.2 s and
  // full size after 0.4 s.
  if (canvasGroup)
    _tween.Append(
        Engine::Tweens::On(canvasGroup.Get(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, duration * 0.5f));
  Engine::Tween grow = Engine::Tweens::Scale(GetTransform(), 1.0f, duration);
  grow.SetEase(Engine::Ease::OutBack);
  _tween.Join(grow);
  // The callback holds a Ref and tests it, since the popup may be destroyed before the sequence
  // ends.
  Engine::Ref<ChestDropShower> self(this);
  _tween.AppendInterval(kShownSeconds);
  _tween.OnComplete([self] {
    if (self) self->Hide(kHideSeconds);
  });
}

void ChestDropShower::Hide(float duration) {
  _tween.Kill();
  _tween = Engine::Tweens::CreateSequence();
  if (canvasGroup)
    _tween.Append(Engine::Tweens::On(canvasGroup.Get(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, duration));
  Engine::Tween shrink = Engine::Tweens::Scale(GetTransform(), 0.0f, duration);
  shrink.SetEase(Engine::Ease::InBack);
  _tween.Join(shrink);
  Engine::Ref<ChestDropShower> self(this);
  _tween.OnComplete([self] {
    if (!self) return;
    self->GetGameObject()->SetActive(false);
    self->_onHideCompleted.Invoke();
  });
}

}  // namespace Game::Scripts::Chest
