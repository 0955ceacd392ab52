#pragma once
// RandomANimationCycleCount: counts the entries into its state against a target count drawn
// once from countRange (both ends included). It sets nothing on the animator yet: what the
// count should trigger is still open.
#include <cstdint>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "framework/game/IntRange.h"

namespace Game::Scripts::Animations {

class RandomANimationCycleCount : public Engine::StateMachineBehaviour {
 public:
  RandomANimationCycleCount(std::string triggerName, DataTypes::IntRange countRange)
      : triggerName(std::move(triggerName)), countRange(countRange) {}
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  std::int32_t TargetCycleCount() const { return _currentRandomCycleCount; }
  std::int32_t CycleCount() const { return _currentCycleCount; }

  std::string triggerName;
  DataTypes::IntRange countRange;

 private:
  std::int32_t _currentRandomCycleCount = 0;
  std::int32_t _currentCycleCount = 0;
};

}  // namespace Game::Scripts::Animations
