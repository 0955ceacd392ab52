// Scenario steps and conditions on the character registry, the checkpoints and the name:
//   kill NAME                the object's character takes its whole health as damage (a fall
//                            into a hazard, before the level has any)
//   checkpoint N X Y Z       a save point's checkpoint: number N, the respawn at the point, saved
//   checkpoint N             (condition) the checkpoint in the progress is N
//   name TEXT                (condition) the player's name is TEXT ("" for none)
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/CharacterStateMachine.h"
#include "game/gameplay/ICheckpointService.h"
#include "game/gameplay/IChooseNameService.h"

namespace Game::Scripts::Infrastructure {
namespace {

using Engine::Vector3;
using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

bool Whole(const std::string& text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  out = static_cast<int>(value);
  return !text.empty() && end && *end == '\0' && value >= -1 && value <= 1000000;
}

// The game's service, or null (with `seen` saying so) before the composition root binds it.
template <typename T>
std::shared_ptr<T> Service(const char* what, std::string& seen) {
  std::shared_ptr<T> service;
  Engine::DiContainer& container = Engine::ProjectContext::Get().Container();
  if (!container.IsBuilt() || !container.TryResolve(service) || !service) seen = std::string("no ") + what;
  return service;
}

Engine::Routine KillStep(ScenarioRunner& runner, Words args) {
  if (args.size() != 1) {
    runner.Fail("expected: kill NAME");
    co_return;
  }
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* character = object ? object->GetComponent<Level::Character>() : nullptr;
  if (!character || !character->IsInitialized() || !character->StateMachine()) {
    runner.Fail("no started character '" + args[0] + "' with health");
    co_return;
  }
  character->TakeDamage(Scripts::Character::CharacterStateMachine::kMaxHp);
}

Engine::Routine CheckpointStep(ScenarioRunner& runner, Words args) {
  int number = 0;
  Vector3 at{};
  if (args.size() != 4 || !Whole(args[0], number) || !ScenarioNumber::Plain(args[1], at.x) ||
      !ScenarioNumber::Plain(args[2], at.y) || !ScenarioNumber::Plain(args[3], at.z)) {
    runner.Fail("expected: checkpoint N X Y Z (N from -1)");
    co_return;
  }
  std::string seen;
  auto checkpoints = Service<ICheckpointService>("checkpoint service", seen);
  if (!checkpoints) {
    runner.Fail(seen);
    co_return;
  }
  checkpoints->ChangeCheckpoint(number, at, true);
}

bool CheckpointCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  int number = 0;
  if (args.size() != 1 || !Whole(args[0], number)) {
    seen = "expected: checkpoint N";
    return false;
  }
  auto checkpoints = Service<ICheckpointService>("checkpoint service", seen);
  if (!checkpoints) return false;
  seen = "the checkpoint is " + std::to_string(checkpoints->GetCurrentCheckpoint());
  return checkpoints->GetCurrentCheckpoint() == number;
}

bool NameCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: name TEXT";
    return false;
  }
  auto names = Service<IChooseNameService>("name service", seen);
  if (!names) return false;
  seen = "the name is \"" + names->GetName() + "\"";
  return names->GetName() == args[0];
}

const bool registered = [] {
  ScenarioRunner::AddStep("kill", KillStep);
  ScenarioRunner::AddStep("checkpoint", CheckpointStep);
  ScenarioRunner::AddCondition("checkpoint", CheckpointCondition);
  ScenarioRunner::AddCondition("name", NameCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Infrastructure
