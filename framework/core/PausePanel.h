#pragma once
// PausePanel: a DialoguePanel that is open exactly while the game is paused (except while a
// fullscreen ad shows). Escape (with `show_on_esc`) toggles the pause, a blocker click
// resumes, and disabling the panel resumes a paused game. While it is open the screen never
// sleeps, unless the device was set never to sleep anyway. Unless told to ignore it, the
// application going to the background pauses the game.
#include "engine/input/KeyCode.h"
#include "framework/core/DialoguePanel.h"

namespace ORBEX {

class PausePanel : public DialoguePanel {
 public:
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
  void ShowPannel(bool param, bool use_tween = true) override;
  void OnApplicationPause(bool paused) override;

  static const bool registered;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBlockerClick() override;

 private:
  void OnPause(bool pause);
  void OnKeyPressed(Engine::KeyCode key);

  bool show_on_esc = true;
  bool ignore_application_pause = true;
  int defaultSleepTimeout = -10;  // -10: not read yet
};

}  // namespace ORBEX
