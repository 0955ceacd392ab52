#pragma once
// StateMachineBehaviour: code attached to a state of an animator controller. Every animator
// that uses the controller gets its own instances, made from the factory registered under
// the behaviour's type name; a controller file lists behaviours by that name, with an
// optional "fields" object the factory reads.
//
// Calls, all from the animator's update:
//   OnStateEnter   the update the state becomes current, or the start of a cross-fade into it
//   OnStateUpdate  each later update while the state is current or fading in or out
//   OnStateExit    the update it stops being current (the end of a cross-fade out of it)
// A throwing callback is logged and the animator goes on.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimatorStateInfo.h"

namespace Engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields)>;
  // Registers a type name for controller files; a later registration replaces an earlier one.
  static void Register(const std::string& typeName, Factory factory);
  static bool IsRegistered(const std::string& typeName);
  // Null (with a logged error) for an unknown type name or a throwing factory.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName, const nlohmann::json& fields);
};

}  // namespace Engine
