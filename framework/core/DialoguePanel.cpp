/*
 * Keeps a panel's open state and carries a change through to its scale, its active objects, its
 * ordered-view link and its listeners. Toggles, blocker clicks and closing overlaps all go through
 * ShowPannel, which records the state, renews the blocker's dead time, stops a running animation
 * and then hands over to TweenAnimation or NoTweenAction. Awake has to find the click handler
 * before OnEnable subscribes to it.
 */
#include "framework/core/DialoguePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PointerClickHandler.h"

namespace ORBEX {

const bool DialoguePanel::registered = Engine::TypeBuilder<DialoguePanel>("DialoguePanel")
                                           .Base<Engine::Behaviour>()
                                           .Field("pannel", &DialoguePanel::pannel)
                                           .Field("blocker", &DialoguePanel::blocker)
                                           .Field("anim_duration", &DialoguePanel::anim_duration)
                                           .Field("contains_external_links", &DialoguePanel::contains_external_links)
                                           .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
                                           .Field("order_of_view", &DialoguePanel::order_of_view)
                                           .Method("TogglePannel", &DialoguePanel::TogglePannel)
                                           .Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel)
                                           .Done();

void DialoguePanel::Awake() {
  if (Engine::GameObject* go = blocker.Get()) {
    blocker_handler = go->GetComponent<PointerClickHandler>();
    // A blocker without a click handler gets one, so a scene needs to supply only the object.
    if (!blocker_handler) blocker_handler = go->AddComponent<PointerClickHandler>();
  }
}

// Brings the objects in line with the closed state however the scene had them, and tells listeners
// `false` once.
void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() {
  if (PointerClickHandler* handler = blocker_handler.Get()) handler->OnClick({this, &DialoguePanel::BlockerClick});
}

void DialoguePanel::OnDisable() {
  if (PointerClickHandler* handler = blocker_handler.Get()) handler->RemoveClick({this, &DialoguePanel::BlockerClick});
  // A disabled panel must not stay in the ordered views, where it would still be told about
  // overlaps.
  DestroyLink();
}

void DialoguePanel::TogglePannel() { ShowPannel(!pannelVisible, true); }
void DialoguePanel::OpenSettingsPannel() { ShowPannel(!pannelVisible, true); }

void DialoguePanel::BlockerClick(Engine::UI::PointerEventData*) {
  if (Engine::Time::UnscaledTime() > timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible = param;
  // Opened at 10.0 with a duration of 0.2 and frames of 0.02, the panel accepts blocker clicks
  // only after 10.22. Closing renews the time as well.
  timeAllowBlocker = Engine::Time::UnscaledTime() + anim_duration + Engine::Time::UnscaledDeltaTime();
  if (!pannel) return;
  // Two animations would fight over the scale. Stopping a close also drops its completion, which
  // would otherwise hide a panel that has just been reopened.
  StopRoutine(showRoutine);
  showRoutine = {};
  if (!use_tween) {
    NoTweenAction(param);
    return;
  }
  if (param) {
    // The objects have to be active before the scale grows, or the opening would not be seen.
    CreateLink();
    ActivatePanelObjects(true);
    TweenAnimation(true, {});
  } else {
    // The objects stay active until the shrinking is over; hiding them now would cut the animation
    // off.
    TweenAnimation(false, [this] {
      DestroyLink();
      ActivatePanelObjects(false);
    });
  }
}

void DialoguePanel::TweenAnimation(bool show, std::function<void()> complete) {
  Engine::UI::RectTransform* rect = pannel.Get();
  if (!rect) {
    if (complete) complete();
    return;
  }
  // The panel is a separate object that can be destroyed during the animation, so the setter looks
  // it up again for each value.
  Engine::Ref<Engine::UI::RectTransform> scaled = pannel;
  const Engine::Vector3 target = show ? Engine::Vector3{1, 1, 1} : Engine::Vector3{0, 0, 0};
  // Starting from the current scale avoids a jump when the direction changes midway: closed at
  // 0.5, it shrinks from 0.5 to 0, still over the full duration.
  auto instruction = DoSmoothInstruction::Make(rect->GetTransform()->LocalScale(), target, anim_duration,
                                               [scaled](Engine::Vector3 scale) {
                                                 if (Engine::UI::RectTransform* r = scaled.Get())
                                                   r->GetTransform()->SetLocalScale(scale);
                                               });
  instruction->SetUnscaleTime(true);
  if (complete) instruction->OnComplete(std::move(complete));
  showRoutine = StartRoutine(DoSmoothInstruction::Run(instruction));
}

void DialoguePanel::NoTweenAction(bool show) {
  if (Engine::UI::RectTransform* rect = pannel.Get())
    rect->GetTransform()->SetLocalScale(show ? Engine::Vector3{1, 1, 1} : Engine::Vector3{0, 0, 0});
  if (show) {
    CreateLink();
    ActivatePanelObjects(true);
  } else {
    DestroyLink();
    ActivatePanelObjects(false);
  }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (Engine::UI::RectTransform* rect = pannel.Get()) rect->GetGameObject()->SetActive(param);
  if (Engine::GameObject* go = blocker.Get()) go->SetActive(param);
  // Fires on each call, even if the value is unchanged. In an animated close `false` is sent only
  // at the end, well after isVisible() has changed.
  _OnVisibleChanged.Invoke(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    // Only hides or shows: the open state and the link stay, so the panel is still a view and can
    // come back when the overlap ends.
    ActivatePanelObjects(visible);
    return;
  }
  // Closing is final here; a later `true` does not reopen the panel.
  if (!visible) ShowPannel(false, true);
}

}  // namespace ORBEX
