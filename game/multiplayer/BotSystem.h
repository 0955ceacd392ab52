#pragma once
// BotSystem: the ghost bots of a level built on the scene-placed flow. It loads the replays
// once (the shipped ones, then the player's own recorded files), keeps those that start within
// a few checkpoints of the player's (botCheckpointIndex around the current one, both ends
// included) as candidates, and keeps up to maxBotsCount bots in play, each on a different
// candidate, dressed at random and named from the nickname list. A bot that ends its run goes
// back to the pool and the slot is refilled at once; a push every 2 s of game time fills slots
// that new candidates opened (the player reached another checkpoint). Bots already in play
// keep their runs when the candidates change.
//
// The level's set-up starts it once with Play(). A level without that set-up sets playOnStart:
// the bots then start a frame after the scene does, once the level's objects have handed the
// checkpoint system its record. Bots are local only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "framework/game/IntRange.h"
#include "framework/game/Scenes.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/Pool.h"
#include "game/multiplayer/Bot.h"
#include "game/progression/RandomEquipCharacter.h"

namespace Game::Scripts::BotSystem {

class BotSystem : public Engine::Behaviour {
 public:
  using ReplayPtr = Bot::ReplayPtr;

  static constexpr float kPushInterval = 2.0f;  // s of game time between pushes
  static constexpr int kDefaultMaxBots = 5;

  // Loads the replays and starts the bots; once per level. Without replays there are no bots
  // and no pushes.
  void Play();
  // Recomputes the candidates around the player's current checkpoint.
  void UpdateOptimalReplays();
  // Puts one more bot into play when a slot and a candidate no bot plays are free.
  void TryPushBot();
  void BotOnOnCompleteReplay(Bot* bot, ReplayPtr replay);

  bool IsPlaying() const { return _played; }
  // Every loaded replay, by checkpoint (equal ones in loaded order).
  const std::vector<ReplayPtr>& Replays() const { return _botReplays; }
  const std::vector<ReplayPtr>& OptimalReplays() const { return optimalReplays; }
  // The bots in play, each with the replay it plays.
  const std::vector<std::pair<Engine::Ref<Bot>, ReplayPtr>>& BotsInPlay() const { return botByReplayDict; }
  // Null until Play found replays.
  const Pool<Bot>* BotsPool() const { return _botsPool.get(); }
  const std::vector<std::string>& Nicknames() const { return _nicknames; }

  // What the scene sets, for a bot system put together in code (before Play).
  void SetUp(std::shared_ptr<Engine::GameObjectTemplate> prefab,
             CustomizeCharacterSystem::RandomEquipCharacter* randomEquip,
             CheckpointSystem::CheckpointsSystem* checkpoints, std::shared_ptr<Engine::TextAsset> nicknames) {
    botPrefab = std::move(prefab);
    randomEquipCharacter = randomEquip;
    checkpointsSystem = checkpoints;
    nickNamesTextAsset = std::move(nicknames);
  }
  void SetMaxBotsCount(int count) { maxBotsCount = count; }
  void SetBotCheckpointIndex(DataTypes::IntRange range) { botCheckpointIndex = range; }
  void SetPlayOnStart(bool play) { playOnStart = play; }
  // Whose runs the bots replay: the level's own scene.
  void SetScene(ORBEX::Scenes level) { scene = level; }
  ORBEX::Scenes Scene() const { return scene; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsPlayed(const ReplayPtr& replay) const;
  std::string RandomNickname() const;

  std::shared_ptr<Engine::GameObjectTemplate> botPrefab;
  Engine::Ref<CustomizeCharacterSystem::RandomEquipCharacter> randomEquipCharacter;
  Engine::Ref<CheckpointSystem::CheckpointsSystem> checkpointsSystem;
  std::shared_ptr<Engine::TextAsset> nickNamesTextAsset;
  int maxBotsCount = kDefaultMaxBots;
  DataTypes::IntRange botCheckpointIndex{-2, 2};  // checkpoints around the player's
  bool playOnStart = false;
  ORBEX::Scenes scene = ORBEX::Scenes::GameScene;

  bool _played = false;
  std::vector<ReplayPtr> _botReplays;
  std::vector<ReplayPtr> optimalReplays;
  std::vector<std::pair<Engine::Ref<Bot>, ReplayPtr>> botByReplayDict;
  std::unique_ptr<Pool<Bot>> _botsPool;
  std::vector<std::string> _nicknames;
};

}  // namespace Game::Scripts::BotSystem
