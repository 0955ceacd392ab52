#pragma once
// StagesNavigator: follows which of the tower's stages (bottom first) the local player last
// entered. Climbing or staying makes the entered stage current; dropping one stage changes
// nothing; dropping two or more spawns again the brainrots of every stage from the one
// reached up to the one left, so a fall is paid back with a fresh run upwards. Each decision
// is logged: "EQUAL" (same or higher), "NEXTTTTTTTT" (lower), then "RESTORE" after a respawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/Stage.h"

namespace Game::Scripts::Gameplay {

class StagesNavigator : public Engine::Behaviour {
 public:
  int CurrentStageIndex() const { return _curStageIndex; }
  const std::vector<std::unique_ptr<Stage>>& Stages() const { return _stages; }
  void SetStagesData(std::vector<StageData> data) { _stagesData = std::move(data); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleReceivePlayer(int index);

  std::vector<StageData> _stagesData;
  std::vector<std::unique_ptr<Stage>> _stages;
  int _curStageIndex = 0;
};

}  // namespace Game::Scripts::Gameplay
