#pragma once
// UITutorial: the finger hint over the on-screen joystick. It shows at the start, hides as
// soon as the player drags the joystick, and comes back inactivityTime seconds (game time)
// after each release, so a player who stops moving is reminded how. It sits on the
// joystick's own object, which takes the drag and release events.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"

namespace Game::Scripts::UI {

class UITutorial : public Engine::Behaviour, public Engine::UI::IDragHandler, public Engine::UI::IPointerUpHandler {
 public:
  void ShowFinger();
  void HideFinger();
  void OnDrag(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

  void SetFingerHint(Engine::GameObject* hint) { fingerHint = hint; }
  bool TutorialShown() const { return tutorialShown; }

  float inactivityTime = 10;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;

 private:
  Engine::Task<> ShowAfterInactivity(unsigned generation);

  Engine::Ref<Engine::GameObject> fingerHint;
  bool tutorialShown = false;
  unsigned _inactivityGeneration = 0;  // a newer release replaces the running wait
};

}  // namespace Game::Scripts::UI
