/*
 * Keeps up to maxBotsCount bots replaying runs from around the current checkpoint. Play loads and
 * sorts the runs once, picks those in range and builds the pool; after that TryPushBot starts the
 * bots, at the beginning, at a fixed interval and whenever a run ends. botByReplayDict holds the
 * pairs now in play and settles both how many places are free and which runs are taken. A
 * checkpoint change only renews the choice for later pushes.
 */
#include "game/multiplayer/BotSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/game/EnumerableExtensions.h"
#include "game/multiplayer/BotReplaySaveLoad.h"

namespace Game::Scripts::BotSystem {

namespace {

using CompleteHandler = Engine::Delegate<void(Bot*, Bot::ReplayPtr)>;

Engine::Routine PlayNextFrame(BotSystem* system) {
  co_await Engine::Wait::NextFrame();
  system->Play();
}

// The regular retry is needed because a push does nothing when no run is free or in range, and a
// checkpoint change starts no bot by itself.
Engine::Routine PushEvery(BotSystem* system, float seconds) {
  while (true) {
    system->TryPushBot();
    co_await Engine::Wait::Seconds(seconds);
  }
}

}  // namespace

const bool BotSystem::registered = Engine::TypeBuilder<BotSystem>("BotSystem")
                                       .Base<Engine::Behaviour>()
                                       .Field("botPrefab", &BotSystem::botPrefab)
                                       .Field("randomEquipCharacter", &BotSystem::randomEquipCharacter)
                                       .Field("checkpointsSystem", &BotSystem::checkpointsSystem)
                                       .Field("nickNamesTextAsset", &BotSystem::nickNamesTextAsset)
                                       .Field("maxBotsCount", &BotSystem::maxBotsCount)
                                       .Field("botCheckpointIndex", &BotSystem::botCheckpointIndex)
                                       .Field("playOnStart", &BotSystem::playOnStart)
                                       .Field("scene", &BotSystem::scene)
                                       .Done();

void BotSystem::Play() {
  if (_played) return;
  // Set before anything can stop the start, so a call that ends for want of replays or a template
  // uses up the one start as well.
  _played = true;
  // Default arguments are lost through a function pointer, so the scene is passed. Shipped runs go
  // in first.
  for (auto* load : {&BotReplaySaveLoad::LoadAllReplaysFromResources, &BotReplaySaveLoad::LoadAllRecordedReplays})
    for (BotReplay& replay : load(scene)) _botReplays.push_back(std::make_shared<const BotReplay>(std::move(replay)));
  if (_botReplays.empty()) return;
  if (!botPrefab) {
    Engine::Log::Error("BotSystem '" + GetGameObject()->Name() + "': no bot template (botPrefab), so no bots");
    _botReplays.clear();
    return;
  }
  // Stable, so runs of one checkpoint keep their loading order, shipped before recorded.
  std::stable_sort(_botReplays.begin(), _botReplays.end(),
                   [](const ReplayPtr& a, const ReplayPtr& b) { return a->checkPointIndex < b->checkPointIndex; });
  UpdateOptimalReplays();
  if (checkpointsSystem)
    checkpointsSystem->OnCheckpointsChanged().Add(Engine::Delegate<void()>(this, &BotSystem::UpdateOptimalReplays));
  else
    Engine::Log::Warning("BotSystem '" + GetGameObject()->Name() +
                         "': no checkpoint system, so bots replay the runs from around checkpoint 0");

  _botsPool = std::make_unique<Pool<Bot>>(maxBotsCount, PoolOriginal<Bot>(botPrefab), GetTransform(), false);
  for (const auto& bot : _botsPool->Items())
    if (bot) bot->GetGameObject()->SetActive(false);

  if (nickNamesTextAsset) {
    // Every piece between line feeds is a name: an empty line gives a bot without a label.
    const std::string& text = nickNamesTextAsset->Text();
    // The piece after the last line feed is added too: a text of two names, each ended by a line
    // feed, gives three entries, the last one empty.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      _nicknames.push_back(text.substr(start, end - start));
    _nicknames.push_back(text.substr(start));
  } else {
    Engine::Log::Error("BotSystem '" + GetGameObject()->Name() + "': no nickname list, so bots go unnamed");
  }

  for (int i = 0; i < maxBotsCount; ++i) TryPushBot();
  StartRoutine(PushEvery(this, kPushInterval));
}

void BotSystem::UpdateOptimalReplays() {
  optimalReplays.clear();
  const int current = checkpointsSystem ? checkpointsSystem->GetCurrentCheckpointIndex() : 0;
  // Both ends count: at checkpoint 4 with Min -1 and Max 2, runs from 3 to 6 are kept.
  const int low = current + botCheckpointIndex.Min;
  const int high = current + botCheckpointIndex.Max;
  for (const ReplayPtr& replay : _botReplays)
    if (replay->checkPointIndex >= low && replay->checkPointIndex <= high) optimalReplays.push_back(replay);
}

// Compares pointers, not contents, so two equal runs from different files may play at once.
bool BotSystem::IsPlayed(const ReplayPtr& replay) const {
  return std::any_of(botByReplayDict.begin(), botByReplayDict.end(),
                     [&](const auto& entry) { return entry.second == replay; });
}

std::string BotSystem::RandomNickname() const {
  return _nicknames.empty() ? std::string() : EnumerableExtensions::GetRandomElement(_nicknames);
}

void BotSystem::TryPushBot() {
  if (!_botsPool || static_cast<int>(botByReplayDict.size()) >= maxBotsCount || optimalReplays.empty()) return;
  std::vector<ReplayPtr> free;
  for (const ReplayPtr& replay : optimalReplays)
    if (!IsPlayed(replay)) free.push_back(replay);
  if (free.empty()) return;
  Bot* bot = _botsPool->Get();
  if (!bot) return;  // the pool has said why
  ReplayPtr replay = EnumerableExtensions::GetRandomElement(free);
  // Handler and entry are in place before PlayRecord, so a run that ended inside that call would
  // still be taken out of play.
  bot->OnCompleteReplay.Add(CompleteHandler(this, &BotSystem::BotOnOnCompleteReplay));
  botByReplayDict.emplace_back(bot, replay);
  bot->PlayRecord(replay, RandomNickname());
  if (randomEquipCharacter) randomEquipCharacter->RandomizeCharacter(*bot);
}

void BotSystem::BotOnOnCompleteReplay(Bot* bot, ReplayPtr) {
  // Bots are reused and TryPushBot adds the handler each time, so one left here would add up with
  // the next.
  bot->OnCompleteReplay.Remove(CompleteHandler(this, &BotSystem::BotOnOnCompleteReplay));
  bot->GetGameObject()->SetActive(false);
  _botsPool->Release(bot, false);
  // Must come before the push: the entry would still fill a place and mark its run as taken. Once
  // it is erased, the same run may be picked again.
  std::erase_if(botByReplayDict, [bot](const auto& entry) { return entry.first.Raw() == bot; });
  TryPushBot();
}

void BotSystem::Start() {
  if (playOnStart) StartRoutine(PlayNextFrame(this));
}

void BotSystem::OnDestroy() {
  // Play gave the checkpoint event a handler bound to this object, so it has to be taken off
  // before the object is gone.
  if (checkpointsSystem) checkpointsSystem->OnCheckpointsChanged().RemoveTarget(this);
}

}  // namespace Game::Scripts::BotSystem
