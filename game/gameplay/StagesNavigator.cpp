/*
 * Builds one Stage per data entry at Start, then moves the current index as the stages report
 * entries. Subscriptions follow enabling and disabling, while the stages themselves live until
 * OnDestroy.
 */
#include "game/gameplay/StagesNavigator.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Gameplay {

namespace {

const bool stageDataFields = Engine::StructFields<StageData>::Add("PlayerChecker", &StageData::PlayerChecker) &&
                             Engine::StructFields<StageData>::Add("BrainRots", &StageData::BrainRots);

}  // namespace

const bool StagesNavigator::registered = Engine::TypeBuilder<StagesNavigator>("StagesNavigator")
                                             .Base<Engine::Behaviour>()
                                             .Field("_stagesData", &StagesNavigator::_stagesData)
                                             .Done();

void StagesNavigator::Start() {
  for (std::size_t index = 0; index < _stagesData.size(); ++index) {
    auto stage = std::make_unique<Stage>(static_cast<int>(index), _stagesData[index]);
    stage->Init();
    _stages.push_back(std::move(stage));
  }
  // An OnEnable that runs before Start finds _stages empty and subscribes to nothing, so it is
  // called again once they exist.
  OnEnable();
}

void StagesNavigator::OnEnable() {
  for (const auto& stage : _stages) stage->OnReceivePlayer().Add({this, &StagesNavigator::HandleReceivePlayer});
}

void StagesNavigator::OnDisable() {
  for (const auto& stage : _stages) stage->OnReceivePlayer().Remove({this, &StagesNavigator::HandleReceivePlayer});
}

void StagesNavigator::OnDestroy() { _stages.clear(); }

void StagesNavigator::HandleReceivePlayer(int index) {
  const int current = _curStageIndex;
  if (index >= current) {
    Engine::Log::Info("EQUAL");
    _curStageIndex = index;
    return;
  }
  Engine::Log::Info("NEXTTTTTTTT");
  // The current index stays put here, so small drops add up: from 3, entering 2 returns (2 > 1),
  // and entering 1 next goes on (1 > 1 is false).
  if (index > current - 2) return;
  // Both ends are included: that drop from 3 to 1 restores 1, 2 and 3.
  for (int restored = index; restored <= current; ++restored) _stages[restored]->Restore();
  Engine::Log::Info("RESTORE");
  _curStageIndex = index;
}

}  // namespace Game::Scripts::Gameplay
