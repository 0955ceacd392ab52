#include "game/shell/GameSceneLoopState.h"

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ServiceMessage.h"
#include "game/gameplay/CameraConnector.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/MainStarter.h"
#include "game/multiplayer/BotInstructionsRecorder.h"
#include "game/shell/CharacterUi.h"
#include "game/shell/GameLoopState.h"
#include "game/shell/IFadeService.h"
#include "game/shell/IGameFactory.h"
#include "game/shell/IGameStateMachine.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/IUiFactory.h"

namespace Game::Scripts::Infrastructure::States {

namespace {

// Long enough to read on the menu, which the curtain reveals after its minimum time.
constexpr float kFailureMessageSeconds = 6.0f;  // s of game time

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return Engine::DemangledTypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "an exception of an unknown type";
  }
}

}  // namespace

GameSceneLoopState::GameSceneLoopState(IGameStateMachine& stateMachine, std::shared_ptr<IStaticDataService> staticData,
                                       std::shared_ptr<Factories::Game::IGameFactory> gameFactory,
                                       std::shared_ptr<IFadeService> fadeService,
                                       std::shared_ptr<Factories::IUiFactory> uiFactory,
                                       std::shared_ptr<ISceneLoaderService> sceneLoader)
    : _stateMachine(stateMachine), _staticData(std::move(staticData)), _gameFactory(std::move(gameFactory)),
      _fadeService(std::move(fadeService)), _uiFactory(std::move(uiFactory)), _sceneLoader(std::move(sceneLoader)) {}

Engine::Task<> GameSceneLoopState::Enter() {
  const std::uint64_t entry = ++_entry;
  _fadeService->Hide();
  std::exception_ptr failure;
  try {
    auto world = InitializeWorld(entry);
    co_await world;
  } catch (...) {
    failure = std::current_exception();
  }
  if (entry != _entry) co_return;  // a newer level load took over while the set-up awaited
  if (failure) ReturnToMenu(failure);
  else _stateMachine.Enter<GameLoopState>();
}

Engine::Task<> GameSceneLoopState::InitializeWorld(std::uint64_t entry) {
  const std::shared_ptr<DataProvider> data = _staticData->Data();
  if (!data || !data->LevelsDatabase) throw Engine::Exception("the levels database is not loaded");
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  const std::string sceneName = scene ? scene->Name() : std::string();
  const std::shared_ptr<LevelStaticData> level = data->LevelsDatabase->GetByScene(sceneName);
  if (level->SpawnPoints.empty()) throw Engine::Exception("the level data of " + sceneName + " has no spawn point");
  const Engine::Vector3 spawnPoint = level->SpawnPoints.front().Position;

  Engine::Ref<Level::Character> character;
  if (Engine::Resources::Exists(kCharacterPath)) {
    auto creating = _gameFactory->CreateCharacter(spawnPoint);
    character = co_await creating;
    if (entry != _entry) co_return;
    if (!character) throw Engine::Exception("the character was not made");
    ConnectCamera(*character, sceneName);
  } else {
    Engine::Log::Warning(std::string("GameSceneLoopState: the character template ") + kCharacterPath +
                         " does not exist yet; " + sceneName + " is set up without a character");
  }
  auto ui = InitializeUi(entry);
  co_await ui;
  if (entry != _entry || !character) co_return;
  character->Initialize();
  // A level that carries the replay recorder records this character's runs.
  if (auto* recorder = BotSystem::BotInstructionsRecorder::Instance()) recorder->SetCharacter(character.Get());
  // Level objects near the character start and tick; the rest of the tower stays idle.
  if (auto* starter = Engine::Runtime::Current().FindObjectOfType<Starter::MainStarter>()) {
    starter->SetPointTo(character->GetTransform());
    // What the character set going (a fallen piece) stands ready again when it respawns.
    if (auto* health = character->StateMachine())
      health->OnRespawn().Add({starter, &Starter::MainStarter::ResetObjects});
  }
}

// The level's camera rig is part of its scene; it follows the character from now on.
void GameSceneLoopState::ConnectCamera(Level::Character& character, const std::string& sceneName) {
  auto* connector = Engine::Runtime::Current().FindObjectOfType<Cameras::CameraConnector>();
  if (!connector) throw Engine::Exception("the scene " + sceneName + " has no active camera connector");
  connector->Initialize(character.GetTransform(), character.CharacterGravity());
}

Engine::Task<> GameSceneLoopState::InitializeUi(std::uint64_t entry) {
  auto creatingHud = _uiFactory->CreateCharacterUi(nullptr);
  CharacterUi* hud = co_await creatingHud;
  if (entry != _entry) co_return;
  if (!hud) throw Engine::Exception("the HUD window was not made");
  auto creatingInventory = _uiFactory->CreateInventoryUI(hud->GetTransform());
  co_await creatingInventory;
  if (entry != _entry) co_return;
  auto creatingRespawn = _uiFactory->CreateCheckpointButtonUI(hud->GetTransform());
  co_await creatingRespawn;
}

// The switch puts the curtain back up at once (and forgets the hides asked for so far), so
// the half-built level is never seen.
void GameSceneLoopState::ReturnToMenu(const std::exception_ptr& failure) {
  Engine::Log::Error("GameSceneLoopState: the tower level could not be set up (" + Describe(failure) +
                     "); returning to the menu");
  ORBEX::ServiceMessage::Show(ORBEX::LocalizationManager::GetString(kSetupFailedKey), kFailureMessageSeconds);
  if (auto sceneLoader = _sceneLoader.lock()) sceneLoader->SwitchToScene(ORBEX::Scenes::MainMenu);
}

}  // namespace Game::Scripts::Infrastructure::States
