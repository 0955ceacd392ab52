/*
 * Takes a level from its wake-up to running play and then turns deaths into a game over. Awake
 * readies the character, and Start runs the set-up and either begins play at once or waits for the
 * map preview to complete. The handlers have different lifetimes: the character's death is heard
 * while the component is enabled, but kill blocks from the start of play until it is destroyed.
 */
#include "game/gameplay/LevelInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/GameOverState.h"
#include "game/gameplay/InputSystemManager.h"
#include "game/gameplay/KillBlock.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/LevelEvents.h"
#include "game/gameplay/LevelSetup.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/MapPreviewPlayer.h"
#include "game/multiplayer/BotSystem.h"

namespace Game::Scripts::Level {

using GameResources::ResourceViewInfo;

// `&&` works from left to right, so the fields of ResourceViewInfo are described before the two
// reward lists that hold it.
const bool LevelInitializer::registered =
    Engine::StructFields<ResourceViewInfo>::Add("resourceType", &ResourceViewInfo::resourceType) &&
    Engine::StructFields<ResourceViewInfo>::Add("resourceCount", &ResourceViewInfo::resourceCount) &&
    Engine::TypeBuilder<LevelInitializer>("LevelInitializer")
        .Base<Engine::Behaviour>()
        .Field("_levelContext", &LevelInitializer::_levelContext)
        .Field("_gameOverState", &LevelInitializer::_gameOverState)
        .Field("_character", &LevelInitializer::_character)
        .Field("_inputSystemManager", &LevelInitializer::_inputSystemManager)
        .Field("_followCamera", &LevelInitializer::_followCamera)
        .Field("mapPreviewPlayer", &LevelInitializer::mapPreviewPlayer)
        .Field("inWorldAdsHolder", &LevelInitializer::inWorldAdsHolder)
        .Field("mainStarter", &LevelInitializer::mainStarter)
        .Field("_botSystem", &LevelInitializer::_botSystem)
        .Field("_levelSetup", &LevelInitializer::_levelSetup)
        .Field("freeRewardResourceInfo", &LevelInitializer::freeRewardResourceInfo)
        .Field("adsRewardResourceInfo", &LevelInitializer::adsRewardResourceInfo)
        .Field("_initCheckPointIndex", &LevelInitializer::_initCheckPointIndex)
        .Done();

void LevelInitializer::SetUp(LevelContext* context, GameOverState* gameOverState, Level::Character* character,
                             MapPreviewPlayer* preview, Starter::MainStarter* starter, LevelSetup* setup) {
  _levelContext = context;
  _gameOverState = gameOverState;
  _character = character;
  mapPreviewPlayer = preview;
  mainStarter = starter;
  _levelSetup = setup;
}

void LevelInitializer::Awake() {
  if (_character) _character->Initialize();
}

// Heard only while enabled: a level switched off (or torn down) does not enter its game over.
void LevelInitializer::OnEnable() {
  // Enabling again with the same character must not add a second handler, or one death would be
  // handled twice.
  if (_deathHeard == _character) return;
  if (auto* old = _deathHeard.Get()) old->OnDeath().RemoveTarget(this);
  _deathHeard = _character;
  if (auto* character = _deathHeard.Get()) character->OnDeath().Add({this, &LevelInitializer::OnCharacterDeath});
}

void LevelInitializer::OnDisable() {
  if (auto* character = _deathHeard.Get()) character->OnDeath().RemoveTarget(this);
  // Without this reset the next OnEnable would take the character as already heard and return
  // without subscribing.
  _deathHeard.Reset();
}

void LevelInitializer::Start() {
  // Runs first because it is handed this object and can set the map preview state, which the next
  // check reads.
  if (_levelSetup) _levelSetup->Run(*this);
  // An index of 0 or more skips the preview; the default of -1 allows it.
  if (!mapPreviewPlayer || _initCheckPointIndex >= 0 || !_mapPreviewState) {
    StartPlay();
    return;
  }
  _mapPreviewState->Enter();
  // Two targets listen for the end of the preview, this object and the state, so OnDestroy has to
  // remove both.
  mapPreviewPlayer->OnCompletePlay().Add({this, &LevelInitializer::StartPlay});
  mapPreviewPlayer->OnCompletePlay().Add({_mapPreviewState.get(), &MapPreviewState::Exit});
}

void LevelInitializer::StartPlay() {
  if (_playing) return;
  _playing = true;
  // Removes only this object's handler; the state's Exit stays subscribed.
  if (auto* preview = mapPreviewPlayer.Get()) preview->OnCompletePlay().RemoveTarget(this);
  if (_botSystem) _botSystem->Play();
  if (mainStarter && _character) mainStarter->SetPointTo(_character->GetTransform());
  if (inWorldAdsHolder) inWorldAdsHolder->SetActive(true);
  KillBlock::OnKill().Add({this, &LevelInitializer::OnKill});
  _killHeard = true;
}

void LevelInitializer::OnDestroy() {
  // The flag is set only by StartPlay, so a level destroyed before play has nothing to remove
  // here.
  if (_killHeard) KillBlock::OnKill().RemoveTarget(this);
  if (auto* character = _deathHeard.Get()) character->OnDeath().RemoveTarget(this);
  if (auto* preview = mapPreviewPlayer.Get()) {
    preview->OnCompletePlay().RemoveTarget(this);
    // The state is owned here and dies with this component, so the preview must not keep a handler
    // that points to it.
    if (_mapPreviewState) preview->OnCompletePlay().RemoveTarget(_mapPreviewState.get());
  }
}

// The hazards that hold still or stop chasing hear of the death through the level's events.
void LevelInitializer::OnCharacterDeath() {
  // Hazards are told before the game over is entered, and they are told even when there is no
  // game-over state.
  LevelEvents::InvokeCharacterDeath();
  if (_gameOverState) _gameOverState->Enter();
}

void LevelInitializer::OnKill(bool isRespawn) {
  // A kill that asks for no respawn is ignored. One that does enters the game over without raising
  // the level's death event.
  if (isRespawn && _gameOverState) _gameOverState->Enter();
}

}  // namespace Game::Scripts::Level
