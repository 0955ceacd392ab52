/*
 * Registers the UI component with its reference fields, stores the references handed to it, and
 * turns a click on the pause button into opening the pause window. The click subscription lasts
 * from Awake to OnDestroy; the other references are just kept for whoever asks for them.
 */
#include "game/gameplay/UI.h"

#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CheckpointsProgressBar.h"
#include "game/gameplay/JumpBoosterButton.h"
#include "game/gameplay/UiInputSystem.h"
#include "game/shell/Windows/PauseWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level::UserInterface {

const bool UI::registered = Engine::TypeBuilder<UI>("UI")
                                .Base<Engine::Behaviour>()
                                .Field("CheckpointsProgressBar", &UI::_checkpointsProgressBar)
                                .Field("UiInputSystem", &UI::_uiInputSystem)
                                .Field("JumpBoosterButton", &UI::_jumpBoosterButton)
                                .Field("WindowsSystem", &UI::_windowsSystem)
                                .Field("pauseButton", &UI::pauseButton)
                                .Field("skipMapPreviewButton", &UI::skipMapPreviewButton)
                                .Done();

void UI::SetCheckpointsProgressBar(UserInterface::CheckpointsProgressBar* bar) { _checkpointsProgressBar = bar; }
void UI::SetUiInputSystem(InputSystems::UiInputSystem* system) { _uiInputSystem = system; }
void UI::SetJumpBoosterButton(UserInterface::JumpBoosterButton* button) { _jumpBoosterButton = button; }
void UI::SetWindowsSystem(Windows::WindowsSystem* system) { _windowsSystem = system; }

void UI::Awake() {
  // The subscription is made here and not in SetButtons, so the pause button has to be assigned
  // before Awake runs.
  if (pauseButton) pauseButton->OnClick().Add({this, &UI::OpenPauseWindow});
}

void UI::OnDestroy() {
  // The button is an object of its own and can outlive this one; a subscription left behind would
  // call into a destroyed UI.
  if (auto* button = pauseButton.Get()) button->OnClick().RemoveTarget(this);
}

void UI::OpenPauseWindow() {
  if (_windowsSystem) _windowsSystem->OpenWindow<Windows::Implementations::PauseWindow>();
}

}  // namespace Game::Scripts::Level::UserInterface
