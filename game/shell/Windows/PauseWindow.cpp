/*
 * Ties the pause window to the pause state: opening enters the state, the resume button exits it,
 * and the other button leaves for the main menu. Initialize has to supply the state before the
 * first Open, or the window shows without entering it.
 */
#include "game/shell/Windows/PauseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/PauseState.h"

namespace Game::Scripts::Windows::Implementations {

const bool PauseWindow::registered = Engine::TypeBuilder<PauseWindow>("PauseWindow")
                                         .Base<Engine::Behaviour>()
                                         .Field("_mainMenuButton", &PauseWindow::_mainMenuButton)
                                         .Field("_resumeButton", &PauseWindow::_resumeButton)
                                         .Done() &&
                                     Engine::InjectionRegistry::Register(&PauseWindow::Construct);

void PauseWindow::Start() {
  if (_mainMenuButton) _mainMenuButton->OnClick().Add({this, &PauseWindow::BackToMenu});
  if (_resumeButton) _resumeButton->OnClick().Add({this, &PauseWindow::Resume});
}

void PauseWindow::OnDestroy() {
  // Get gives null for a button that is unset or already destroyed, so there is nothing to unhook.
  if (auto* button = _mainMenuButton.Get()) button->OnClick().RemoveTarget(this);
  if (auto* button = _resumeButton.Get()) button->OnClick().RemoveTarget(this);
}

void PauseWindow::Open() {
  if (_pauseState) _pauseState->Enter();
  GetGameObject()->SetActive(true);
}

// Hides without exiting the pause state, since this also runs when another window opens and the
// pause was never entered.
void PauseWindow::Close() { GetGameObject()->SetActive(false); }

void PauseWindow::BackToMenu() { _mainMenu.SwitchToMainMenu("PauseWindow"); }

void PauseWindow::Resume() {
  if (_pauseState) _pauseState->Exit();
}

}  // namespace Game::Scripts::Windows::Implementations
