// The random animator state behaviours, and their names for controller files.
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/game/Animations/RandomANimationCycleCount.h"
#include "framework/game/Animations/RandomAnimationStateBehaviour.h"
#include "framework/game/Animations/RandomAnimationStateID.h"

namespace Game::Scripts::Animations {

namespace {

// Both bounds are required: at() throws when the range, Min or Max is missing, so a controller
// file can't leave a bound to chance.
DataTypes::IntRange ReadRange(const nlohmann::json& fields, const char* name) {
  const nlohmann::json& range = fields.at(name);
  return {range.at("Min").get<int>(), range.at("Max").get<int>()};
}

// The lambda runs during static initialisation, and the bool exists only to give it a place to
// run.
const bool registered = [] {
  // A missing _triggers gives an empty list instead of an exception; OnStateEnter then logs a
  // warning each time the state is entered.
  Engine::StateMachineBehaviour::Register("RandomAnimationStateBehaviour", [](const nlohmann::json& fields) {
    return std::make_unique<RandomAnimationStateBehaviour>(fields.value("_triggers", std::vector<std::string>{}));
  });
  Engine::StateMachineBehaviour::Register("RandomAnimationStateID", [](const nlohmann::json& fields) {
    // triggerName is required here because it names the integer parameter to set, while the cycle
    // counter below accepts an empty one.
    return std::make_unique<RandomAnimationStateID>(fields.at("triggerName").get<std::string>(),
                                                    ReadRange(fields, "idRange"));
  });
  Engine::StateMachineBehaviour::Register("RandomANimationCycleCount", [](const nlohmann::json& fields) {
    return std::make_unique<RandomANimationCycleCount>(fields.value("triggerName", std::string()),
                                                       ReadRange(fields, "countRange"));
  });
  return true;
}();

}  // namespace

void RandomAnimationStateBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
  // Without this return, the pick below would index into an empty vector.
  if (_triggers.empty()) {
    Engine::Log::Warning("No states provided for random selection.");
    return;
  }
  // The upper bound is exclusive, so three triggers give an index of 0, 1 or 2.
  animator.SetTrigger(_triggers[Engine::Random::Range(0, static_cast<int>(_triggers.size()))]);
}

void RandomAnimationStateID::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
  animator.SetInteger(triggerName, idRange.GetRandom());
}

void RandomANimationCycleCount::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
  // Zero means that no target has been drawn yet, so the first entry draws one and a nonzero
  // target is kept for later entries.
  if (_currentRandomCycleCount == 0) _currentRandomCycleCount = countRange.GetRandom();
  ++_currentCycleCount;
}

}  // namespace Game::Scripts::Animations
