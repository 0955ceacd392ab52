#pragma once
// RandomAnimationStateBehaviour: on entering its state, sets one of its triggers, picked at
// random, so an idle state can branch into a different variation each time.
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace Game::Scripts::Animations {

class RandomAnimationStateBehaviour : public Engine::StateMachineBehaviour {
 public:
  explicit RandomAnimationStateBehaviour(std::vector<std::string> triggers) : _triggers(std::move(triggers)) {}
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

 private:
  std::vector<std::string> _triggers;
};

}  // namespace Game::Scripts::Animations
