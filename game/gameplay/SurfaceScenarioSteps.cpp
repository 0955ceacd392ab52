// A scenario condition on the special surfaces, so a script can see a launch:
//   rising NAME V    the object's body moves against its gravity (its CharacterGravity's, else
//                    the world's) at V units/s or more: a trampoline's launch
#include <cstdio>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/CharacterGravity.h"

namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

std::string Text(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The body of the object named by the first word, and the number after it.
Engine::Rigidbody* BodyAndValue(const Words& args, const char* usage, float& value, std::string& seen) {
  if (args.size() != 2 || !ScenarioNumber::Plain(args[1], value)) {
    seen = std::string("expected: ") + usage;
    return nullptr;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  Engine::Rigidbody* body = object ? object->GetComponent<Engine::Rigidbody>() : nullptr;
  if (!body) seen = "no object '" + args[0] + "' with a body";
  return body;
}

bool RisingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float least = 0;
  Engine::Rigidbody* body = BodyAndValue(args, "rising NAME V", least, seen);
  if (!body) return false;
  const auto* gravity = body->GetComponent<Game::Scripts::Character::CharacterGravity>();
  const Engine::Vector3 down = Engine::Vector::Normalized(gravity ? gravity->GetGravityVector()
                                                                  : Engine::Physics::Gravity());
  const float rising = -Engine::Vector::Dot(body->Velocity(), down);
  seen = "'" + args[0] + "' rises at " + Text(rising) + " units/s";
  return rising >= least;
}

const bool registered = [] {
  ScenarioRunner::AddCondition("rising", RisingCondition);
  return true;
}();

}  // namespace
