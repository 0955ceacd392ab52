// Scenario conditions on the level's props and stages:
//   dancing NAME                 the mannequin NAME is shown and its animator plays "Dance"
//   sky DEGREES within T         the scene's sky is turned DEGREES (0..360) within T
//   stage N                      the stage the player last entered (bottom stage 0) is N
//   spawner NAME holds|empty     whether the brainrot spawner NAME has a pickup standing
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "game/gameplay/Maneken.h"
#include "game/gameplay/SkyboxRotation.h"
#include "game/gameplay/StagesNavigator.h"
#include "game/progression/BrainrotSpawner.h"

namespace Game::Scripts::Gameplay {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// As in the other conditions here, `seen` is filled on success and failure alike, with the usage
// text or with what was found.
bool DancingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: dancing NAME";
    return false;
  }
  // Find sees shown objects only: a mannequin switched off is not dancing.
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  // An object of that name without a Maneken component gets the same message as a missing one.
  if (!object || !object->GetComponent<Maneken>()) {
    seen = "no mannequin '" + args[0] + "' is shown";
    return false;
  }
  auto* animator = object->GetComponent<Engine::Animator>();
  // Asks for the state on layer 0. A mannequin without an animator counts as not dancing rather
  // than as an error.
  const bool dancing = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Dance");
  seen = "the mannequin " + args[0] + (dancing ? " dances" : " does not dance");
  return dancing;
}

bool SkyCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  double degrees = 0, tolerance = 0;
  std::string problem;
  // The word count is tested first, so the later indexing stays within the list. When the count or
  // the word "within" is wrong, no number has been read and `problem` is still empty.
  if (args.size() != 3 || args[1] != "within" || !ScenarioNumber::Read(args[0], "DEGREES", 0, 360, degrees, problem) ||
      !ScenarioNumber::Read(args[2], "T", 0, 360, tolerance, problem)) {
    seen = ScenarioRunner::Expected("sky DEGREES within T", problem);
    return false;
  }
  auto sky = Engine::RenderSettings::Skybox();
  if (!sky) {
    seen = "the scene has no sky";
    return false;
  }
  const double turned = sky->GetFloat(SkyboxRotation::kRotationProperty);
  seen = "the sky is turned " + std::to_string(turned) + " degrees";
  // Both ends count: "sky 90 within 5" holds from 85 to 95.
  return std::abs(turned - degrees) <= tolerance;
}

bool StageCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  std::int64_t expected = 0;
  std::string problem;
  // Only whole numbers from 0 to 1000 are accepted; anything else is reported as a usage problem,
  // not as a stage that was not reached.
  if (args.size() != 1 || !ScenarioNumber::ReadWhole(args[0], "N", 0, 1000, expected, problem)) {
    seen = ScenarioRunner::Expected("stage N", problem);
    return false;
  }
  auto navigators = Engine::Runtime::Current().FindObjectsOfType<StagesNavigator>();
  if (navigators.empty()) {
    seen = "there is no stages navigator";
    return false;
  }
  // The first navigator found decides; the scene is expected to have one.
  const int current = navigators.front()->CurrentStageIndex();
  seen = "the current stage is " + std::to_string(current);
  return current == expected;
}

bool SpawnerCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  // Rejecting other words here lets the last line treat everything but "holds" as "empty".
  if (args.size() != 2 || (args[1] != "holds" && args[1] != "empty")) {
    seen = "expected: spawner NAME holds|empty";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* spawner = object ? object->GetComponent<Brainrot::BrainrotSpawner>() : nullptr;
  if (!spawner) {
    seen = "no brainrot spawner '" + args[0] + "'";
    return false;
  }
  const bool holds = spawner->Current() != nullptr;
  seen = "spawner " + args[0] + (holds ? " holds a pickup" : " is empty");
  // Compares two truths: for an empty spawner asked about "empty", both sides are false, so the
  // condition is met.
  return holds == (args[1] == "holds");
}

// The lambda runs while the program's statics are initialised, which makes the conditions known
// without an explicit call. A new condition needs its own AddCondition line here; the bool exists
// only to carry the initialiser.
const bool registered = [] {
  ScenarioRunner::AddCondition("dancing", DancingCondition);
  ScenarioRunner::AddCondition("sky", SkyCondition);
  ScenarioRunner::AddCondition("stage", StageCondition);
  ScenarioRunner::AddCondition("spawner", SpawnerCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Gameplay
