#pragma once
// DiePanel: the die window with the respawn countdown, shown by the character registry. A window of the level flow, made by
// the window factory from "Prefabs/UI/DiePanel".
//
// Show plays "SFX_drop", grows the content's width from 0 to targetWidth in `duration` with an
// overshoot (game time) and counts down on counterText: "Respawn in: " (the text table's
// die_respawn_in) with 3, 2 and 1 at 1 s steps of game time, each digit popping from scale 0.
// Once the width has grown the window hides itself after hideDelay seconds of unscaled time, so
// a paused game does not keep it up; the registry may hide it sooner. A hide stops all of it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/BaseWindow.h"

namespace Game::Scripts::UI {

class DiePanel : public Infrastructure::BaseWindow {
 public:
  static constexpr int kCountFrom = 3;                       // the first number shown
  static constexpr const char* kTextKey = "die_respawn_in";  // "Respawn in: "
  static constexpr const char* kSound = "SFX_drop";

  float targetWidth = 350;
  float duration = 0.4f;  // s of game time
  float hideDelay = 3;    // s of unscaled time after the width has grown

  void Show() override;
  void Hide() override;
  Engine::UI::Text* CounterText() const { return counterText.Get(); }
  Engine::UI::RectTransform* Content() const { return content.Get(); }

  static const bool registered;

 private:
  Engine::Routine Countdown();
  void StopTweens();

  Engine::Ref<Engine::UI::Text> counterText;
  Engine::Ref<Engine::UI::RectTransform> content;
  Engine::RoutineHandle _countdown;
  Engine::Tween _tween;
  Engine::Tween _hideLater;
};

}  // namespace Game::Scripts::UI
