#pragma once
// AnimatorController: the state machine asset an Animator runs: parameters, states with
// clips and speeds, transitions with conditions, exit times and cross-fades, and
// transitions from any state. One layer. Shared (std::shared_ptr) by every animator using it.
//
// File form (data/resources/<path>.json):
//   {"name": "Character",
//    "parameters": [{"name": "Run", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "clips": [ <AnimationClip JSON>, ... ],
//    "defaultState": "Idle",                          // else the first state
//    "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "speedParameter": "Speed",
//                "behaviours": [{"type": "RandomPick", "fields": {...}}],
//                "transitions": [{"to": "Run", "hasExitTime": false, "exitTime": 0.9,
//                                 "duration": 0.1, "offset": 0,
//                                 "conditions": [{"parameter": "Run", "mode": "If"}]}]}],
//    "anyStateTransitions": [{"to": "Jump", "canTransitionToSelf": false, ...}]}
// Condition modes: If / IfNot (bools, triggers), Greater / Less (floats, ints), Equals /
// NotEqual (ints). Durations are seconds. A transition without exit time needs a condition.
//
// As a resource, Resources::Load<AnimatorController>("Animations/Cube") reads such a file;
// JSON files without "states" are left to the other asset kinds. A file without a name
// takes the last part of its resource path.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  int parameter = -1;  // index into the parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorStateTransition {
  int destination = -1;  // state index
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f;           // normalized; below 1 it recurs every loop
  float duration = 0.25f;           // s of cross-fade; 0 switches at once
  float offset = 0;                 // normalized start time in the destination
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  int fullPathHash = 0;
  AnimationClipPtr clip;  // may be empty: then a 1 s pass that animates nothing
  float speed = 1;
  int speedParameter = -1;  // float parameter multiplying the speed, or -1
  std::vector<AnimatorStateTransition> transitions;
  std::vector<std::pair<std::string, std::shared_ptr<const nlohmann::json>>> behaviours;  // type, fields
};

class AnimatorController final : public Object {
 public:
  AnimatorController() = default;

  static bool FromJson(const nlohmann::json& data, const std::string& where, std::shared_ptr<AnimatorController>& out);
  static bool LoadFromFile(const std::string& path, std::shared_ptr<AnimatorController>& out);

  const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorState>& States() const { return _states; }
  const std::vector<AnimatorStateTransition>& AnyStateTransitions() const { return _anyState; }
  int DefaultState() const { return _defaultState; }
  // Every clip of the controller, in file order.
  const std::vector<AnimationClipPtr>& AnimationClips() const { return _clips; }
  int FindState(int nameHash) const;  // short or full-path hash; -1 when none
  int FindParameter(int nameHash) const;

  // Building in code (tests, generated content). Returns the new index.
  int AddParameter(const std::string& name, AnimatorControllerParameterType type);
  int AddState(const std::string& name, AnimationClipPtr clip = nullptr);
  AnimatorState& State(int index) { return _states.at(static_cast<std::size_t>(index)); }
  AnimatorControllerParameter& Parameter(int index) { return _parameters.at(static_cast<std::size_t>(index)); }
  void AddAnyStateTransition(AnimatorStateTransition transition) { _anyState.push_back(std::move(transition)); }
  void SetDefaultState(int index) { _defaultState = index; }

 private:
  std::vector<AnimatorControllerParameter> _parameters;
  std::vector<AnimatorState> _states;
  std::vector<AnimatorStateTransition> _anyState;
  std::vector<AnimationClipPtr> _clips;
  int _defaultState = 0;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace Engine
