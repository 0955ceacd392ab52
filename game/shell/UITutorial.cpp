/*
 * Shows a finger hint at the start, hides it on a drag and brings it back once inactivityTime
 * seconds have passed after the pointer is released.
 */
#include "game/shell/UITutorial.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"

namespace Game::Scripts::UI {

const bool UITutorial::registered = Engine::TypeBuilder<UITutorial>("UITutorial")
                                        .Base<Engine::Behaviour>()
                                        .Field("fingerHint", &UITutorial::fingerHint)
                                        .Field("inactivityTime", &UITutorial::inactivityTime)
                                        .Done();

void UITutorial::Start() {
  ShowFinger();
  tutorialShown = true;
}

void UITutorial::ShowFinger() {
  if (auto* hint = fingerHint.Get()) hint->SetActive(true);
}

void UITutorial::HideFinger() {
  if (auto* hint = fingerHint.Get()) hint->SetActive(false);
}

void UITutorial::OnDrag(Engine::UI::PointerEventData&) {
  HideFinger();
  tutorialShown = false;
}

// Each release takes a new number, so a wait begun by an earlier one finds its own outdated and
// ends.
void UITutorial::OnPointerUp(Engine::UI::PointerEventData&) { ShowAfterInactivity(++_inactivityGeneration).Forget(); }

Engine::Task<> UITutorial::ShowAfterInactivity(unsigned generation) {
  // The component may be destroyed during the wait, so self is tested before a member is read
  // again.
  Engine::Ref<UITutorial> self(this);
  auto wait = Engine::Tasks::DelaySeconds(inactivityTime);
  co_await wait;
  if (!self || generation != _inactivityGeneration) co_return;
  if (!tutorialShown) ShowFinger();
}

}  // namespace Game::Scripts::UI
