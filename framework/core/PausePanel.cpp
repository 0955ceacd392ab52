/*
 * Keeps a dialogue panel in step with the pause state. Escape and blocker clicks do not open or
 * close the panel themselves: they change PauseManager, which calls back OnPause, and that shows
 * or hides the panel. ShowPannel also switches the screen's sleep timeout, so each way of opening
 * or closing passes through it.
 */
#include "framework/core/PausePanel.h"

#include "engine/core/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PauseManager.h"

namespace ORBEX {
namespace {
// Must equal the initial value of defaultSleepTimeout; otherwise ShowPannel would take that
// initial value for a real setting and never read the screen's own.
constexpr int kSleepTimeoutNotRead = -10;
}

const bool PausePanel::registered = Engine::TypeBuilder<PausePanel>("PausePanel")
                                        .Base<DialoguePanel>()
                                        .Field("show_on_esc", &PausePanel::show_on_esc)
                                        .Field("ignore_application_pause", &PausePanel::ignore_application_pause)
                                        .Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause)
                                        .Done();

// The base hides a panel on its first frame; a pause panel made while the game is already
// paused must stay open instead, so it takes the pause state without animation.
void PausePanel::Start() { ShowPannel(PauseManager::IsPaused(), false); }

// The current state is taken by hand because a disabled panel is unsubscribed and hears nothing of
// changes made in the meantime.
void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  OnPause(PauseManager::IsPaused());
  PauseManager::AddPauseHandler({this, &PausePanel::OnPause});
  if (show_on_esc) KeyListener::AddKey(Engine::KeyCode::Escape, {this, &PausePanel::OnKeyPressed});
}

// The pause handler is removed before the game is resumed, so SetPause(false) does not call
// OnPause on a panel that is being disabled. `show_on_esc` must still have the value OnEnable saw,
// or the key handler is not taken off.
void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::RemovePauseHandler({this, &PausePanel::OnPause});
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::RemovePressHandler({this, &PausePanel::OnKeyPressed});
}

void PausePanel::OnPause(bool pause) {
  if (!ADS::Core::AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::OnKeyPressed(Engine::KeyCode key) {
  if (key == Engine::KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

// The first call reads the timeout before it is overridden, so closing the panel can put the
// device's own value back. If that value is already NeverSleep there is nothing to change or
// restore.
void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (defaultSleepTimeout == kSleepTimeoutNotRead) defaultSleepTimeout = Engine::Screen::SleepTimeout();
  if (defaultSleepTimeout != Engine::SleepTimeout::NeverSleep)
    Engine::Screen::SetSleepTimeout(param ? Engine::SleepTimeout::NeverSleep : defaultSleepTimeout);
}

// Only leaving the foreground is handled. Coming back does not resume, so the player finds the
// panel open.
void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

}  // namespace ORBEX
