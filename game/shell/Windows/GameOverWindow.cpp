/*
 * Turns button presses and two gamepad actions into calls on the game-over state or the main-menu
 * switch. Initialize hands over the state and the checkpoints, Start hooks up the buttons, and
 * Open settles the skip button before the window shows. The gamepad actions exist only after
 * InitializeInputAction and are polled in Update, so both kinds of input end in the same Resume
 * and Skip.
 */
#include "game/shell/Windows/GameOverWindow.h"

#include "engine/core/GameObject.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/GameOverState.h"

namespace Game::Scripts::Windows::Implementations {

const bool GameOverWindow::registered = Engine::TypeBuilder<GameOverWindow>("GameOverWindow")
                                            .Base<Engine::Behaviour>()
                                            .Field("_mainMenuButton", &GameOverWindow::_mainMenuButton)
                                            .Field("_resumeButton", &GameOverWindow::_resumeButton)
                                            .Field("_skipLevelButton", &GameOverWindow::_skipLevelButton)
                                            .Field("_gameOverState", &GameOverWindow::_gameOverState)
                                            .Field("_checkpointsSystem", &GameOverWindow::_checkpointsSystem)
                                            .Done() &&
                                        Engine::InjectionRegistry::Register(&GameOverWindow::Construct);

void GameOverWindow::Initialize(Level::GameOverState* gameOverState,
                                CheckpointSystem::CheckpointsSystem* checkpointsSystem) {
  _gameOverState = gameOverState;
  _checkpointsSystem = checkpointsSystem;
}

void GameOverWindow::Start() {
  // Each listener is bound to this window, so whatever is added here has to be removed in
  // OnDestroy. A button the scene leaves unset is passed over.
  if (_mainMenuButton) _mainMenuButton->OnClick().Add({this, &GameOverWindow::BackToMenu});
  if (_resumeButton) _resumeButton->OnClick().Add({this, &GameOverWindow::Resume});
  if (_skipLevelButton) _skipLevelButton->OnClick().Add({this, &GameOverWindow::Skip});
}

void GameOverWindow::OnDestroy() {
  // A button that outlives the window would otherwise go on calling into a destroyed object.
  for (auto* button : {_mainMenuButton.Get(), _resumeButton.Get(), _skipLevelButton.Get()})
    if (button) button->OnClick().RemoveTarget(this);
  if (_skipLevelAction) _skipLevelAction->Disable();
  _skipLevelAction.reset();
}

// Skipping moves the record one checkpoint on, so it is offered only while there is one after
// the current, and only when the ad that pays for it can play.
void GameOverWindow::Open() {
  if (_skipLevelButton) {
    const auto* checkpoints = _checkpointsSystem.Get();
    // Indexes start at 0, so the last one is the total minus 1: with 5 checkpoints, index 3 gives
    // 3 < 4 and has a next one, while index 4 does not. Without a checkpoints system hasNext is
    // false and the ad is not asked about.
    const bool hasNext = checkpoints && checkpoints->GetCurrentCheckpointIndex() < checkpoints->TotalCheckpoints() - 1;
    _skipLevelButton->SetInteractable(hasNext && ORBEX::AdsManager::IsAdReady(ORBEX::AdsManager::AdType::Rewarded));
  }
  GetGameObject()->SetActive(true);
}

void GameOverWindow::Close() { GetGameObject()->SetActive(false); }

void GameOverWindow::Update() {
  // Resume is tested first, so when both buttons go down in one frame only the resume happens.
  if (_resumeAction && _resumeAction->WasPressedThisFrame()) Resume();
  else if (_skipLevelAction && _skipLevelAction->WasPressedThisFrame()) Skip();
}

std::shared_ptr<Engine::InputAction> GameOverWindow::InitializeInputAction(Engine::Gamepad&) {
  _resumeAction = std::make_shared<Engine::InputAction>("ResumeLevel", Engine::InputActionType::Button,
                                                        "<Gamepad>/buttonSouth");
  _skipLevelAction = std::make_shared<Engine::InputAction>("SkipLevel", Engine::InputActionType::Button,
                                                           "<Gamepad>/buttonNorth");
  _resumeAction->Enable();
  _skipLevelAction->Enable();
  // The caller gets only the resume action; the skip action stays with this class, and OnDestroy
  // disables it.
  return _resumeAction;
}

void GameOverWindow::BackToMenu() { _mainMenu.SwitchToMainMenu("GameOverWindow"); }

void GameOverWindow::Resume() {
  // Only the state is told; the window does not hide itself here.
  if (_gameOverState) _gameOverState->ResumeLevel();
}

void GameOverWindow::Skip() {
  if (_gameOverState) _gameOverState->SkipLevel();
}

}  // namespace Game::Scripts::Windows::Implementations
