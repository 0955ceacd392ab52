// Scenario steps of the level's particle player:
//   particle TYPE X Y Z            plays the effect (a GameParticleType name) at the point
// and the condition "particles TYPE playing N | pooled N": how many of the effect's pooled
// instances are still busy, or how many the pool holds.
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/scene/EnumNames.h"
#include "game/gameplay/GameParticleVisuals.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

Engine::Routine ParticleStep(ScenarioRunner& runner, Words args) {
  GameParticleType type{};
  Engine::Vector3 at{};
  if (args.size() != 4 || !Engine::EnumNames<GameParticleType>::TryParse(args[0], type) ||
      !ScenarioNumber::Plain(args[1], at.x) || !ScenarioNumber::Plain(args[2], at.y) ||
      !ScenarioNumber::Plain(args[3], at.z)) {
    runner.Fail("expected: particle TYPE X Y Z (TYPE: CoinExplousion, CharacterSmokeExplosion, CoinShine)");
    co_return;
  }
  GameParticleVisuals* visuals = GameParticleVisuals::Instance();
  if (!visuals) {
    runner.Fail("particle: the scene has no particle player");
    co_return;
  }
  if (!visuals->PlayParticle(type, at)) runner.Fail("particle: the effect " + args[0] + " did not play");
}

bool ParticlesCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  GameParticleType type{};
  float wanted = 0;
  if (args.size() != 3 || !Engine::EnumNames<GameParticleType>::TryParse(args[0], type) ||
      (args[1] != "playing" && args[1] != "pooled") || !ScenarioNumber::Plain(args[2], wanted)) {
    seen = "expected: particles TYPE playing N | pooled N";
    return false;
  }
  GameParticleVisuals* visuals = GameParticleVisuals::Instance();
  const GameParticleVisuals::ParticlePool* pool = visuals ? visuals->PoolOf(type) : nullptr;
  if (!pool) {
    seen = "no particle pool for " + args[0];
    return false;
  }
  int playing = 0;
  for (const auto& particle : pool->Items())
    if (particle && GameParticleVisuals::IsBusy(*particle)) ++playing;
  seen = args[0] + " has " + std::to_string(playing) + " playing of " + std::to_string(pool->Count());
  return (args[1] == "playing" ? playing : pool->Count()) == static_cast<int>(wanted);
}

const bool registered = [] {
  ScenarioRunner::AddStep("particle", ParticleStep);
  ScenarioRunner::AddCondition("particles", ParticlesCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Level
