// Scenario steps and conditions on the character's health and animation:
//   damage NAME AMOUNT          the character NAME takes AMOUNT damage, as from a hazard
//   initialized NAME            the character NAME is the initialised local one (the level set-up
//                               has run: its health, name and animation are live)
//   health NAME OP VALUE        its health compared with VALUE (OP: = != < <= > >=)
//   state NAME STATE            its health state (Idle, Regen, Dead)
//   animation NAME STATE        its animation state (Idle, Run, Jump)
//   pose NAME PATH AXIS OP DEG  the local Euler angle (x, y or z, -180..180) of a part under
//                               NAME, so a script can see a limb swing
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "game/gameplay/Character.h"

namespace Game::Scripts::Character {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// Writes seen only on failure, with the same text whether the object is absent or has no
// character.
Level::Character* FindCharacter(const std::string& name, std::string& seen) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  Level::Character* character = object ? object->GetComponent<Level::Character>() : nullptr;
  if (!character) seen = "no object '" + name + "' with a character";
  return character;
}

// The named character's health or animator; null, with what was seen, when either is missing.
template <typename Part>
Part* FindCharacterPart(const std::string& name, Part* (Level::Character::*part)() const, const char* partName,
                        std::string& seen) {
  Level::Character* character = FindCharacter(name, seen);
  Part* found = character ? (character->*part)() : nullptr;
  // Written only when the character itself was found; otherwise the reason FindCharacter has
  // already put in seen would be lost.
  if (character && !found) seen = "'" + name + "' has no " + partName;
  return found;
}

// The result alone cannot tell a comparison that fails from an operator that does not exist: "=>"
// returns false with known false, while 3 > 5 returns false with known true. Equality is exact,
// which suits whole health points; an angle worked out from a rotation can be off in its last
// digits.
bool Compare(const std::string& op, double left, double right, bool& known) {
  known = true;
  if (op == "=" || op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == "<") return left < right;
  if (op == "<=") return left <= right;
  if (op == ">") return left > right;
  if (op == ">=") return left >= right;
  known = false;
  return false;
}

// A coroutine, so the words come by value, unlike in the conditions: its frame can outlive the
// caller's arguments. The runner is held by reference and has to live until the step ends.
Engine::Routine DamageStep(ScenarioRunner& runner, Words args) {
  const char* usage = "damage NAME AMOUNT";
  std::int64_t amount = 0;
  std::string problem;
  // The count is tested first, so args[1] is read only when it exists. The upper limit of
  // 1,000,000 also keeps the later cast to int free of overflow.
  if (args.size() != 2 || !ScenarioNumber::ReadWhole(args[1], "an amount", 0, 1'000'000, amount, problem)) {
    runner.Fail(ScenarioRunner::Expected(usage, problem));
    co_return;
  }
  std::string seen;
  Level::Character* character = FindCharacter(args[0], seen);
  if (!character) {
    // A step has no result to return, so a missing character is reported as a failure of the run.
    runner.Fail(seen);
    co_return;
  }
  character->TakeDamage(static_cast<int>(amount));
}

// Conditions answer false and put the reason in seen; unlike DamageStep they do not call Fail, so
// a character that is not there yet simply counts as not initialised.
bool InitializedCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = ScenarioRunner::Expected("initialized NAME");
    return false;
  }
  Level::Character* character = FindCharacter(args[0], seen);
  if (!character) return false;
  seen = "'" + args[0] + "' is " + (character->IsInitialized() ? "" : "not ") + "initialised";
  return character->IsInitialized();
}

bool HealthCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const char* usage = "health NAME OP VALUE";
  double value = 0;
  std::string problem;
  // The value may have a fraction, as Compare works on doubles: with health 41, "> 40.5" holds.
  if (args.size() != 3 || !ScenarioNumber::Read(args[2], "a health", -1e6, 1e6, value, problem)) {
    seen = ScenarioRunner::Expected(usage, problem);
    return false;
  }
  CharacterStateMachine* health = FindCharacterPart(args[0], &Level::Character::StateMachine, "health", seen);
  if (!health) return false;
  seen = "'" + args[0] + "' has health " + std::to_string(health->CurrentHp());
  bool known = false;
  const bool holds = Compare(args[1], health->CurrentHp(), value, known);
  // Replaces the health text, since a mistyped operator is the real reason for the false result.
  // It comes to light only once the character and its health are found.
  if (!known) seen = ScenarioRunner::Expected(usage, "'" + args[1] + "' is not one of = != < <= > >=");
  return holds;
}

bool StateCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  CharacterState wanted{};
  // Parses with the names that CharacterStateMachine registers for the enum, so the script's words
  // and the text in seen come from one table.
  if (args.size() != 2 || !Engine::EnumNames<CharacterState>::TryParse(args[1], wanted)) {
    seen = ScenarioRunner::Expected("state NAME STATE", "STATE is Idle, Regen or Dead");
    return false;
  }
  CharacterStateMachine* health = FindCharacterPart(args[0], &Level::Character::StateMachine, "health", seen);
  if (!health) return false;
  seen = "'" + args[0] + "' is " + Engine::EnumNames<CharacterState>::Name(health->State());
  return health->State() == wanted;
}

bool AnimationCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  using AnimationState = CharacterAnimator::AnimationState;
  AnimationState wanted{};
  // The animation names likewise have to be registered in EnumNames before a script can use them.
  if (args.size() != 2 || !Engine::EnumNames<AnimationState>::TryParse(args[1], wanted)) {
    seen = ScenarioRunner::Expected("animation NAME STATE", "STATE is Idle, Run or Jump");
    return false;
  }
  CharacterAnimator* animator = FindCharacterPart(args[0], &Level::Character::CharacterAnimator, "animator", seen);
  if (!animator) return false;
  seen = "'" + args[0] + "' plays " + Engine::EnumNames<AnimationState>::Name(animator->CurrentAnimationState());
  return animator->CurrentAnimationState() == wanted;
}

bool PoseCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  const char* usage = "pose NAME PATH AXIS OP DEGREES";
  double degrees = 0;
  std::string problem;
  // Includes the count of words, so the test below reads args[4] only when there are five.
  const bool axisKnown = args.size() == 5 && (args[2] == "x" || args[2] == "y" || args[2] == "z");
  // Degrees up to 360 either way are accepted, but the angle they are compared with lies in
  // -180..180: a part turned by 270 has to be written as -90.
  if (!axisKnown || !ScenarioNumber::Read(args[4], "an angle", -360, 360, degrees, problem)) {
    seen = ScenarioRunner::Expected(usage, problem);
    return false;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  // The path starts at the named object. A missing object and a missing part end in the same
  // message.
  Engine::Transform* part = object ? object->GetTransform()->Find(args[1]) : nullptr;
  if (!part) {
    seen = "no part '" + args[1] + "' under '" + args[0] + "'";
    return false;
  }
  const Engine::Vector3 euler = part->LocalEulerAngles();
  double angle = args[2] == "x" ? euler.x : args[2] == "y" ? euler.y : euler.z;
  // Makes a swing through zero continuous: 350 becomes -10 and 190 becomes -170, while 10 stays
  // 10, so "< 0" picks out one side of the swing.
  angle = std::remainder(angle, 360.0);  // into -180..180
  seen = "'" + args[1] + "' is at " + std::to_string(angle) + " degrees about " + args[2];
  bool known = false;
  const bool holds = Compare(args[3], angle, degrees, known);
  if (!known) seen = ScenarioRunner::Expected(usage, "'" + args[3] + "' is not one of = != < <= > >=");
  return holds;
}

// The lambda runs while statics are initialised, so the words are known to the runner without a
// call from elsewhere; the bool only gives it something to initialise.
const bool registered = [] {
  ScenarioRunner::AddStep("damage", DamageStep);
  ScenarioRunner::AddCondition("initialized", InitializedCondition);
  ScenarioRunner::AddCondition("health", HealthCondition);
  ScenarioRunner::AddCondition("state", StateCondition);
  ScenarioRunner::AddCondition("animation", AnimationCondition);
  ScenarioRunner::AddCondition("pose", PoseCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Character
