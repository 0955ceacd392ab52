/*
 * Wires a scene-placed level once its initializer calls Run, and keeps the player's saved progress
 * in step with it. Run makes a shared record from the saved checkpoint and gives it to the
 * checkpoint system. From then on a change of checkpoint copies the record's index into the level
 * data, and a finish marks the level complete, each followed by a save. Run has to come first,
 * because the write-back reads the record and the initializer it stores; OnDestroy takes the
 * listeners off again.
 */
#include "game/gameplay/LevelSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/SceneLoader.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterJumpBooster.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointData.h"
#include "game/gameplay/CheckpointsProgressBar.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/Finish.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/GameOverState.h"
#include "game/gameplay/JumpBoosterButton.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/LevelInitializer.h"
#include "game/gameplay/MapPreviewPlayer.h"
#include "game/gameplay/UI.h"
#include "game/menu/LevelsData.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/shell/Windows/FinishLevelWindow.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level {

// Only the UI is a scene field; the other members are filled by Run.
const bool LevelSetup::registered =
    Engine::TypeBuilder<LevelSetup>("LevelSetup").Base<Engine::Behaviour>().Field("_ui", &LevelSetup::_ui).Done();

namespace {

// Returns a reference into the level data, so assigning through it changes what the next Save
// stores. The current scene is the key, looked up at each call.
Menu::LevelData& RecordOfThisLevel() {
  return Menu::LevelsData::Current().GetLevelDataByScene(ORBEX::SceneLoader::GetCurrentScene());
}

}  // namespace

// To be called before Run, which reads the UI once and hands its parts out.
void LevelSetup::SetUI(UserInterface::UI* ui) { _ui = ui; }

void LevelSetup::Run(LevelInitializer& initializer) {
  // Stored first because WriteRecord, called further down in this method, reaches the checkpoint
  // system through it.
  _initializer = &initializer;
  LevelContext* context = initializer.GetLevelContext();
  CheckpointSystem::CheckpointsSystem* checkpoints = context ? context->CheckpointSystem() : nullptr;
  Windows::WindowsSystem* windows = context ? context->WindowsSystem() : nullptr;
  Character* character = initializer.GetCharacter();
  Cameras::FollowCameraBase* camera = initializer.GetFollowCamera();
  UserInterface::UI* ui = _ui.Get();
  // An error does not end the set-up, so each use below needs its own null check.
  if (!context || !checkpoints || !windows || !character)
    Engine::Log::Error("LevelSetup on '" + GetGameObject()->Name() +
                       "': the level lacks its context, checkpoint system, window switcher or character; "
                       "what it has is wired, the rest stays idle");

  // The player's record of this level: a continued run starts at its checkpoint.
  _record = std::make_shared<CheckpointSystem::CheckpointData>(RecordOfThisLevel().CheckpointData.ID);
  // The system is initialised with the record before listening starts. The direct WriteRecord call
  // stores the level's checkpoint total even if the player reaches no checkpoint in this run.
  if (checkpoints) {
    checkpoints->Initialize(_record);
    checkpoints->OnCheckpointsChanged().Add({this, &LevelSetup::WriteRecord});
    WriteRecord();
  }
  CheckpointSystem::Finish::OnCharacterFinish().Add({this, &LevelSetup::RecordFinish});
  _listening = true;
  // A fresh run has -1 here, which lets a preview play; 0 or more starts the play at once.
  initializer.SetInitCheckPointIndex(_record->ID);

  if (auto* gameOver = initializer.GetGameOverState())
    gameOver->Initialize(character, windows, checkpoints, camera, ui ? ui->UiInputSystem() : nullptr,
                         initializer.GetMainStarter());
  // The states get the window switcher here and the switcher gets the states just below, as each
  // side refers to the other.
  initializer.PauseState().Initialize(windows, camera);
  initializer.TimeToBreakState().Initialize(windows, camera);
  if (windows) {
    windows->Initialize(initializer.GetGameOverState(), &initializer.PauseState(), checkpoints);
    windows->InitializeTimeToBreak(&initializer.TimeToBreakState());
    if (auto* finish = windows->FinishLevelWindow())
      finish->SetRewardsInfo(initializer.FreeRewards(), initializer.AdsRewards());
  }
  if (ui) {
    if (auto* bar = ui->CheckpointsProgressBar()) bar->Initialize(checkpoints);
    if (auto* booster = ui->JumpBoosterButton())
      booster->Initialize(character ? character->GetComponent<Scripts::Character::CharacterJumpBooster>() : nullptr);
    // Hidden at the start; the preview state built below receives the button.
    if (auto* skip = ui->SkipMapPreviewButton()) skip->GetGameObject()->SetActive(false);
  }
  if (auto* preview = initializer.GetMapPreviewPlayer())
    initializer.SetMapPreviewState(std::make_unique<MapPreviewState>(preview, ui ? ui->SkipMapPreviewButton() : nullptr,
                                                                     windows, initializer.GetMainStarter()));

  if (character) {
    // At -1 the character stays at its spawn. Otherwise the checkpoint's gravity is set before the
    // respawn, so the character arrives with it already in force.
    if (_record->ID >= 0 && checkpoints) {
      if (auto* at = checkpoints->GetCurrentCheckpointOrNull()) {
        if (auto* gravity = character->CharacterGravity()) gravity->ForceSetGravityType(at->GetGravityType());
        character->ForceRespawn(at->GetTransform()->Position(), at->GetTransform()->Rotation());
      }
    }
    if (auto* recorder = BotSystem::BotInstructionsRecorder::Instance()) recorder->SetCharacter(character);
  }
  // Behind the character where it stands, the run's checkpoint included.
  if (camera) camera->ResetCamera();
  // Opened last, when the switcher and the states are wired.
  if (windows) windows->OpenWindow<Windows::Implementations::GameplayWindow>();
}

// The record outlives the scene and the run: the map selection shows the progress on its
// card, after a restart too.
void LevelSetup::WriteRecord() {
  // Without a checkpoint system the saved total is left as it was, while the index is still
  // written.
  auto* context = _initializer ? _initializer->GetLevelContext() : nullptr;
  auto* checkpoints = context ? context->CheckpointSystem() : nullptr;
  Menu::LevelData& record = RecordOfThisLevel();
  record.CheckpointData.ID = _record->ID;
  if (checkpoints) record.CheckpointCount = checkpoints->TotalCheckpoints();
  Menu::LevelsData::Current().Save();
}

// The checkpoint index is left alone: finishing after checkpoint 2 saves index 2 together with the
// completed mark.
void LevelSetup::RecordFinish() {
  RecordOfThisLevel().CompleteLevel = true;
  Menu::LevelsData::Current().Save();
}

// The flag is false if Run did not happen, and then there is nothing to take off.
void LevelSetup::OnDestroy() {
  if (!_listening) return;
  // The finish event is reached through the class and not through this level's objects, so a
  // listener left on it would point to a destroyed component.
  CheckpointSystem::Finish::OnCharacterFinish().RemoveTarget(this);
  // The initializer or its context may be absent by now, so the way to the checkpoint system is
  // tested again.
  auto* context = _initializer ? _initializer->GetLevelContext() : nullptr;
  if (auto* checkpoints = context ? context->CheckpointSystem() : nullptr)
    checkpoints->OnCheckpointsChanged().RemoveTarget(this);
}

}  // namespace Game::Scripts::Level
