// Scenario steps and conditions on the level objects, so a script can follow what they do:
//   starter follow PATH             the level's starter point rides on that object
//   reach PATH                      the animated object (or composite) there is in the starter's reach
//   euler PATH X Y Z [within T]     local Euler angles in degrees (0..360), within T (1 unless given)
//   alpha PATH A [within T]         the opacity of its first renderer's first material (0.01)
//   particles PATH STATE            its particle effect is playing, paused or stopped
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/AnimateLevelObjectsStarter.h"
#include "game/gameplay/MainStarter.h"
#include "game/gameplay/TriggerZone.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Vector3;
using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// The values after PATH and an optional "within T".
bool Values(const Words& args, std::size_t count, float* out, float& tolerance) {
  // Two sizes are accepted: PATH plus the values, or that plus "within T". With count 3, "PATH X Y
  // Z" has 4 words and "PATH X Y Z within T" has 6, with "within" at index 4 and T at index 5. The
  // size is tested before the index is read, so a short line is refused without reading past its
  // end.
  if (args.size() != 1 + count && !(args.size() == 3 + count && args[1 + count] == "within")) return false;
  // A false return may leave the first values already written to out, so callers must not use
  // them.
  for (std::size_t i = 0; i < count; ++i)
    if (!ScenarioNumber::Plain(args[1 + i], out[i])) return false;
  // Without "within" the tolerance keeps the caller's default. A negative T is refused, since no
  // distance could be within it.
  return args.size() == 1 + count || (ScenarioNumber::Plain(args[2 + count], tolerance) && tolerance >= 0);
}

// Searched for at each call and not kept, so a step after a scene change doesn't hold the earlier
// scene's starter. Null when there is none, which callers report.
Starter::MainStarter* LevelStarter() { return Engine::Runtime::Current().FindObjectOfType<Starter::MainStarter>(); }

// The words are taken by value because this is a coroutine: its frame then owns them, however late
// the runner resumes it.
Engine::Routine StarterStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 2 || args[0] != "follow") {
    runner.Fail("expected: starter follow PATH");
    co_return;
  }
  Engine::GameObject* target = Engine::GameObject::Find(args[1]);
  Starter::MainStarter* starter = LevelStarter();
  // When both are missing, the message names the missing target.
  if (!target || !starter) {
    runner.Fail(!target ? "starter: no active object at '" + args[1] + "'" : "starter: the scene has no main starter");
    co_return;
  }
  // The starter gets the transform itself and not a position, so it can follow the object as it
  // moves.
  starter->SetPointTo(target->GetTransform());
}

// Tells whether the object's animatable is in the list of some level-object starter at this
// moment. Each way out fills seen, so a wait that fails can say what was last found.
bool ReachCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: reach PATH";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  // Looked up by interface, so one command serves whichever kind of animatable the object carries.
  IAnimatable* animated = object ? object->GetComponent<IAnimatable>() : nullptr;
  Starter::MainStarter* starter = LevelStarter();
  if (!animated || !starter) {
    seen = !animated ? "no animated object at '" + args[0] + "'" : "the scene has no main starter";
    return false;
  }
  // The main starter holds starters of several kinds, and the cast skips those without a list of
  // level objects. The match is with the very component found above, so another animatable in
  // reach does not count.
  for (const auto& each : starter->Starters())
    if (auto animating = std::dynamic_pointer_cast<AnimateLevelObjectsStarter>(each))
      for (const auto& inReach : animating->ActualStarterObjects())
        if (inReach == animated) {
          seen = "'" + args[0] + "' is in reach";
          return true;
        }
  seen = "'" + args[0] + "' is out of reach";
  return false;
}

bool EulerCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float expected[3];
  float tolerance = 1;
  if (!Values(args, 3, expected, tolerance)) {
    seen = "expected: euler PATH X Y Z [within T]";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  if (!object) {
    seen = "no active object at '" + args[0] + "'";
    return false;
  }
  const Vector3 now = object->GetTransform()->LocalEulerAngles();
  // Huge angles would be cut short by snprintf, not written past the buffer.
  char text[96];
  std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", now.x, now.y, now.z);
  seen = "'" + args[0] + "' Euler angles are " + text;
  // The axes are compared one by one, not as a rotation: (180, 0, 180) and (0, 180, 0) turn an
  // object the same way but do not match here.
  for (int axis = 0; axis < 3; ++axis) {
    // The remainder gives the shorter way round the circle: 359.5 against 0 is off by 0.5, not
    // 359.5, and 10 against 350 is off by 20.
    const float off = std::fabs(std::remainder(now[axis] - expected[axis], 360.0f));
    if (off > tolerance) return false;
  }
  return true;
}

bool AlphaCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float expected = 0;
  float tolerance = 0.01f;
  if (!Values(args, 1, &expected, tolerance)) {
    seen = "expected: alpha PATH A [within T]";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  // Each lookup passes null on, so one test below covers a missing object, renderer or material.
  // The message then separates only the missing object from the rest.
  Engine::Renderer* renderer = object ? object->GetComponentInChildren<Engine::Renderer>(true) : nullptr;
  auto material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!material) {
    seen = !object ? "no active object at '" + args[0] + "'" : "'" + args[0] + "' draws no material";
    return false;
  }
  const float alpha = Triggers::TriggerZone::GetAlphaFromMaterial(*material, 1);
  seen = "'" + args[0] + "' opacity is " + std::to_string(alpha);
  // The limit itself passes. With the default tolerance, 0.495 satisfies an expected 0.5 and 0.48
  // does not.
  return std::fabs(alpha - expected) <= tolerance;
}

bool EffectCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  // The state word is checked up front, so a misspelt one gives the usage text instead of a plain
  // mismatch with the effect's state.
  if (args.size() != 2 || (args[1] != "playing" && args[1] != "paused" && args[1] != "stopped")) {
    seen = "expected: effect PATH playing|paused|stopped";
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* particles = object ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
  if (!particles) {
    seen = "no particle effect at '" + args[0] + "'";
    return false;
  }
  // Stopped is what remains when the effect reports neither playing nor paused.
  const char* state = particles->IsPlaying() ? "playing" : particles->IsPaused() ? "paused" : "stopped";
  seen = "'" + args[0] + "' is " + state;
  return args[1] == state;
}

// The constant exists for its initialiser, which enters the commands in the runner's tables during
// static initialisation. A new step or condition must be added here before a script can use it.
const bool registered = [] {
  ScenarioRunner::AddStep("starter", StarterStep);
  ScenarioRunner::AddCondition("reach", ReachCondition);
  ScenarioRunner::AddCondition("euler", EulerCondition);
  ScenarioRunner::AddCondition("alpha", AlphaCondition);
  ScenarioRunner::AddCondition("effect", EffectCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Level
