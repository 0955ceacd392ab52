#pragma once
// RandomAnimationStateID: on entering its state, sets an integer parameter to a random id of
// its range (both ends included), which the state's blend or transitions then follow.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "framework/game/IntRange.h"

namespace Game::Scripts::Animations {

class RandomAnimationStateID : public Engine::StateMachineBehaviour {
 public:
  RandomAnimationStateID(std::string triggerName, DataTypes::IntRange idRange)
      : triggerName(std::move(triggerName)), idRange(idRange) {}
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

  std::string triggerName;
  DataTypes::IntRange idRange;
};

}  // namespace Game::Scripts::Animations
