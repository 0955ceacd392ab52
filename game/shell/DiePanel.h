#pragma once
// DiePanel: the die window with the respawn countdown, shown by the character registry. A window of the level flow, made by
// the window factory from "Prefabs/UI/DiePanel".
//
// Show starts the countdown on counterText: "Respawn in: " (the text table's die_respawn_in)
// with 3, 2 and 1 at 1 s steps of game time, the registry's die time. The registry hides the
// window when the character is back; a hide stops the countdown.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class DiePanel : public Infrastructure::BaseWindow {
 public:
  static constexpr int kCountFrom = 3;                       // the first number shown
  static constexpr const char* kTextKey = "die_respawn_in";  // "Respawn in: "

  void Show() override;
  void Hide() override;
  Engine::UI::Text* CounterText() const { return counterText.Get(); }

  static const bool registered;

 private:
  Engine::Routine Countdown();

  Engine::Ref<Engine::UI::Text> counterText;
  Engine::RoutineHandle _countdown;
};

}  // namespace Game::Scripts::UI
