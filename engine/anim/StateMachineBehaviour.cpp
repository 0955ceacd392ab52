/*
 * Maps type names to factories for the whole process and builds behaviours from JSON fields on
 * request, turning an unknown name or a throwing factory into a logged error and a null result. It
 * also matches state names by hash.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// Registrations are made once at start-up by the modules that define behaviours and hold
// no scene state, so they outlive runtimes.
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
  // Built on first use, so a registration made during static initialisation elsewhere still finds
  // a constructed map.
  static std::unordered_map<std::string, StateMachineBehaviour::Factory> factories;
  return factories;
}
}  // namespace

void StateMachineBehaviour::Register(const std::string& typeName, Factory factory) {
  // Registering a name again replaces its earlier factory.
  Factories()[typeName] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(const std::string& typeName) { return Factories().contains(typeName); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& typeName,
                                                                     const nlohmann::json& fields) {
  auto it = Factories().find(typeName);
  if (it == Factories().end()) {
    Log::Error("StateMachineBehaviour: no behaviour type '" + typeName + "' is registered");
    return nullptr;
  }
  try {
    return it->second(fields);
  } catch (const std::exception& e) {
    Log::Error("StateMachineBehaviour: making '" + typeName + "' failed: " + e.what());
    return nullptr;
  } catch (...) {
    // Catches thrown values not derived from std::exception.
    Log::Error("StateMachineBehaviour: making '" + typeName + "' failed: " + DescribeCaught().message);
    return nullptr;
  }
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Either the short name or the full path matches.
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

}  // namespace Engine
