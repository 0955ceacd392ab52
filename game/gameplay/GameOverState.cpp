/*
 * Runs the stretch between a character's death and the return to play. Enter freezes the player's
 * side and starts a detached wait for the game-over window. ResumeLevel, or Skip once the ad call
 * has invoked it, switches the character back on, shares RespawnAtCheckpoint and finishes through
 * Exit. The flag _entered and the counter _entry are what the wait checks when it wakes, so Exit
 * also calls off a window that is still due.
 */
#include "game/gameplay/GameOverState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/UiInputSystem.h"
#include "game/shell/Analytics/CustomAnalyticsService.h"
#include "game/shell/Windows/GameOverWindow.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

using ORBEX::AdsManager;
using Windows::Implementations::GameOverWindow;
using Windows::Implementations::GameplayWindow;

const bool GameOverState::registered = Engine::TypeBuilder<GameOverState>("GameOverState")
                                           .Base<Engine::Behaviour>()
                                           .Field("_character", &GameOverState::_character)
                                           .Field("_windowsSystem", &GameOverState::_windowsSystem)
                                           .Field("_checkpointsSystem", &GameOverState::_checkpointsSystem)
                                           .Field("_followCamera", &GameOverState::_followCamera)
                                           .Field("_uiInputSystem", &GameOverState::_uiInputSystem)
                                           .Field("animateLevelObjectsStarter",
                                                  &GameOverState::animateLevelObjectsStarter)
                                           .Done();

// Sets from code the same six references that are registered as fields above. Any of them may be
// null: every use tests its reference first and leaves that step out.
void GameOverState::Initialize(Character* character, Windows::WindowsSystem* windowsSystem,
                               CheckpointSystem::CheckpointsSystem* checkpointsSystem,
                               Cameras::FollowCameraBase* followCamera, InputSystems::UiInputSystem* uiInputSystem,
                               Starter::MainStarter* animateStarter) {
  _character = character;
  _windowsSystem = windowsSystem;
  _checkpointsSystem = checkpointsSystem;
  _followCamera = followCamera;
  _uiInputSystem = uiInputSystem;
  animateLevelObjectsStarter = animateStarter;
}

void GameOverState::Enter() {
  _entered = true;
  if (_character) _character->GetGameObject()->SetActive(false);
  if (_followCamera) _followCamera->SetIsCanControl(false);
  if (_uiInputSystem) _uiInputSystem->SetSprintInput(false);
  // The increment comes before the call, so the wait carries the number of its own entry, 1 for
  // the first.
  OpenWindowLater(++_entry).Forget();
}

// Real time: the window comes a second after the death even while the game stands still.
Engine::Task<> GameOverState::OpenWindowLater(unsigned entry) {
  auto delay = Engine::Tasks::Delay(kOpenDelayMilliseconds, Engine::DelayType::Realtime);
  co_await delay;
  // Both tests are needed. Die, resume at 0.4 s and die again at 0.6 s: the first wait wakes at
  // 1.0 s with _entered true, but 1 != 2 stops it, and the second opens the window at 1.6 s. After
  // a resume without another death the numbers match, and only _entered stops it.
  if (entry != _entry || !_entered) co_return;  // resumed meanwhile, or died again
  if (_windowsSystem) _windowsSystem->OpenWindow<GameOverWindow>();
}

void GameOverState::Exit() {
  _entered = false;
  if (_windowsSystem) _windowsSystem->OpenWindow<GameplayWindow>();
}

void GameOverState::ResumeLevel() {
  if (_character) _character->GetGameObject()->SetActive(true);
  RespawnAtCheckpoint();
  LevelEvents::InvokeCharacterChangeResetCheckpoint();
  // An interstitial that is not ready is left out, so the resume never waits for one to load.
  if (AdsManager::IsAdReady(AdsManager::AdType::Interstitial)) AdsManager::ShowInterstitial();
  CustomAnalytics::CustomAnalyticsService::SendCharacterDeathAndResume();
  Exit();
}

// Nothing changes here until the ad call invokes Skip; up to then the state stays entered and the
// character hidden.
void GameOverState::SkipLevel() { AdsManager::ShowRewardedAd({this, &GameOverState::Skip}, {}); }

void GameOverState::Skip() {
  if (_character) _character->GetGameObject()->SetActive(true);
  // Must come before the respawn, which reads the current checkpoint: in the other order the
  // character would return to the one it had already reached.
  if (_checkpointsSystem) _checkpointsSystem->SetNextCheckpointAsVisited();
  RespawnAtCheckpoint();
  LevelEvents::InvokeCharacterChangeFastNextCheckpoint();
  CustomAnalytics::CustomAnalyticsService::SendCharacterDeathAndSkip();
  Exit();
}

// The health comes back with the body: a character left dead would ignore every later hit.
void GameOverState::RespawnAtCheckpoint() {
  if (animateLevelObjectsStarter) animateLevelObjectsStarter->ResetObjects();
  CheckpointSystem::Checkpoint* checkpoint = _checkpointsSystem ? _checkpointsSystem->GetCurrentCheckpointOrNull()
                                                                : nullptr;
  // Without a checkpoint or a character nothing is moved, yet the level objects and the camera are
  // still reset.
  if (checkpoint && _character) {
    const Engine::Transform* at = checkpoint->GetTransform();
    // Gravity is switched first, so whatever runs during Respawn already finds the checkpoint's
    // gravity.
    if (auto* gravity = _character->CharacterGravity()) gravity->ForceSetGravityType(checkpoint->GetGravityType());
    if (auto* health = _character->StateMachine()) health->Respawn(at->Position(), at->Rotation());
    else _character->Respawn(at->Position(), at->Rotation());
  }
  if (_followCamera) _followCamera->ResetCamera();
}

}  // namespace Game::Scripts::Level
