#pragma once
// LevelInitializer: starts a level built on the scene-placed flow. It initialises the
// character placed in the scene, has the level's set-up wire the states, windows and HUD,
// plays the map preview on a fresh run, and then starts the play: the ghost bots, the
// proximity starter riding on the character and the in-world ads. A death of the character,
// or a kill block asking for a respawn, enters the game over.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/MapPreviewState.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/TimeToBreakState.h"
#include "game/shell/Currency/ResourceViewInfo.h"

namespace Engine {
class GameObject;
}
namespace Starter {
class MainStarter;
}
namespace Game::Scripts::BotSystem {
class BotSystem;
}
namespace Game::Scripts::InputSystems {
class InputSystemManager;
}
namespace Game::Scripts::Cameras {
class FollowCameraBase;
}

namespace Game::Scripts::Level {

class Character;
class GameOverState;
class LevelContext;
class LevelSetup;
class MapPreviewPlayer;

class LevelInitializer : public Engine::Behaviour {
 public:
  using Rewards = std::vector<GameResources::ResourceViewInfo>;

  // Once: the bots, the starter on the character, the in-world ads and the kill blocks heard.
  void StartPlay();
  bool IsPlaying() const { return _playing; }

  LevelContext* GetLevelContext() const { return _levelContext.Get(); }
  GameOverState* GetGameOverState() const { return _gameOverState.Get(); }
  Level::Character* GetCharacter() const { return _character.Get(); }
  InputSystems::InputSystemManager* GetInputSystemManager() const { return _inputSystemManager.Get(); }
  Cameras::FollowCameraBase* GetFollowCamera() const { return _followCamera.Get(); }
  MapPreviewPlayer* GetMapPreviewPlayer() const { return mapPreviewPlayer.Get(); }
  Starter::MainStarter* GetMainStarter() const { return mainStarter.Get(); }
  BotSystem::BotSystem* GetBotSystem() const { return _botSystem.Get(); }
  const Rewards& FreeRewards() const { return freeRewardResourceInfo; }
  const Rewards& AdsRewards() const { return adsRewardResourceInfo; }
  int InitCheckPointIndex() const { return _initCheckPointIndex; }
  void SetInitCheckPointIndex(int index) { _initCheckPointIndex = index; }
  Level::PauseState& PauseState() { return _pauseState; }
  Level::TimeToBreakState& TimeToBreakState() { return _timeToBreakState; }
  MapPreviewState* GetMapPreviewState() const { return _mapPreviewState.get(); }
  void SetMapPreviewState(std::unique_ptr<MapPreviewState> state) { _mapPreviewState = std::move(state); }

  // What the scene file sets, for a level put together in code (before it starts).
  void SetUp(LevelContext* context, GameOverState* gameOverState, Level::Character* character,
             MapPreviewPlayer* preview, Starter::MainStarter* starter, LevelSetup* setup = nullptr);
  void SetFollowCamera(Cameras::FollowCameraBase* camera) { _followCamera = camera; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCharacterDeath();
  void OnKill(bool isRespawn);

  Engine::Ref<LevelContext> _levelContext;
  Engine::Ref<GameOverState> _gameOverState;
  Engine::Ref<Level::Character> _character;
  Engine::Ref<InputSystems::InputSystemManager> _inputSystemManager;
  Engine::Ref<Cameras::FollowCameraBase> _followCamera;
  Engine::Ref<MapPreviewPlayer> mapPreviewPlayer;
  Engine::Ref<Engine::GameObject> inWorldAdsHolder;
  Engine::Ref<Starter::MainStarter> mainStarter;
  Engine::Ref<BotSystem::BotSystem> _botSystem;
  Engine::Ref<LevelSetup> _levelSetup;
  Rewards freeRewardResourceInfo;
  Rewards adsRewardResourceInfo;
  int _initCheckPointIndex = -1;
  Level::PauseState _pauseState;
  Level::TimeToBreakState _timeToBreakState;
  std::unique_ptr<MapPreviewState> _mapPreviewState;
  Engine::Ref<Level::Character> _deathHeard;  // the character whose death is heard while enabled
  bool _killHeard = false;
  bool _playing = false;
};

}  // namespace Game::Scripts::Level
