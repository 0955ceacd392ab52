// Scenario steps and conditions on the view effects, so a script can watch the view clear and
// the shadow follow (the existing `alpha PATH A` condition reads a faded renderer's opacity):
//   fading PATH                     the scene's obstruction fader holds the renderer at PATH
//   shadow under NAME [within T]    the blob shadow lies under NAME (across, 0.05 unless T) and shows
//   shadow alpha A [within T]       the blob shadow's opacity (0.01 unless T)
//   camera-adjuster adjust|reset    the scene's camera adjuster tweens to the screen's pose or the default
//   particle-pool PATH X Y Z        the particle pool at PATH plays a free instance there
//   particle-pool PATH playing N    N of its instances play
#include <cmath>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/CameraAdjuster.h"
#include "game/gameplay/CameraObstructionFader.h"
#include "game/gameplay/CharacterShadow.h"
#include "game/gameplay/ParticlePool.h"

namespace Game::Scripts::Level {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

// An optional "within T" from index `at` on.
bool Tolerance(const Words& args, std::size_t at, float& tolerance) {
  if (args.size() == at) return true;
  return args.size() == at + 2 && args[at] == "within" && ScenarioNumber::Plain(args[at + 1], tolerance) &&
         tolerance >= 0;
}

bool FadingCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() != 1) {
    seen = "expected: fading PATH";
    return false;
  }
  auto* fader = Engine::Runtime::Current().FindObjectOfType<CameraObstructionFader>();
  Engine::GameObject* object = Engine::GameObject::Find(args[0]);
  auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
  if (!fader || !renderer) {
    seen = !fader ? "the scene has no active obstruction fader" : "no renderer at '" + args[0] + "'";
    return false;
  }
  seen = "'" + args[0] + "' is " + (fader->IsFading(*renderer) ? "" : "not ") + "held by the fader, at alpha " +
         std::to_string(fader->CurrentAlpha(*renderer));
  return fader->IsFading(*renderer);
}

bool ShadowCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  auto* shadow = Engine::Runtime::Current().FindObjectOfType<CharacterShadow>();
  const bool under = args.size() >= 2 && args[0] == "under";
  const bool alpha = args.size() >= 2 && args[0] == "alpha";
  float tolerance = under ? 0.05f : 0.01f;
  float expected = 0;
  if ((!under && !alpha) || !Tolerance(args, 2, tolerance) || (alpha && !ScenarioNumber::Plain(args[1], expected))) {
    seen = "expected: shadow under NAME [within T] | shadow alpha A [within T]";
    return false;
  }
  if (!shadow) {
    seen = "the scene has no active character shadow";
    return false;
  }
  if (alpha) {
    seen = "the shadow's alpha is " + std::to_string(shadow->Alpha());
    return std::fabs(shadow->Alpha() - expected) <= tolerance;
  }
  Engine::GameObject* target = Engine::GameObject::Find(args[1]);
  if (!target) {
    seen = "no object '" + args[1] + "'";
    return false;
  }
  const Engine::Vector3 at = shadow->GetTransform()->Position();
  const Engine::Vector3 over = target->GetTransform()->Position();
  const float across = std::hypot(at.x - over.x, at.z - over.z);
  seen = "the shadow lies " + std::to_string(across) + " across from '" + args[1] + "', " +
         std::to_string(over.y - at.y) + " below, at alpha " + std::to_string(shadow->Alpha());
  return across <= tolerance && at.y <= over.y && shadow->Alpha() > 0;
}

Engine::Routine AdjusterStep(ScenarioRunner& runner, Words args) {
  auto* adjuster = Engine::Runtime::Current().FindObjectOfType<CameraAdjuster>();
  if (args.size() != 1 || (args[0] != "adjust" && args[0] != "reset")) {
    runner.Fail("expected: camera-adjuster adjust|reset");
    co_return;
  }
  if (!adjuster) {
    runner.Fail("camera-adjuster: the scene has no active camera adjuster");
    co_return;
  }
  if (args[0] == "adjust") adjuster->AdjustCameraPositionToCharacter();
  else adjuster->ResetToDefault();
}

ParticlePool* PoolAt(const std::string& path) {
  Engine::GameObject* object = Engine::GameObject::Find(path);
  return object ? object->GetComponent<ParticlePool>() : nullptr;
}

Engine::Routine PoolStep(ScenarioRunner& runner, Words args) {
  float x = 0, y = 0, z = 0;
  if (args.size() != 4 || !ScenarioNumber::Plain(args[1], x) || !ScenarioNumber::Plain(args[2], y) ||
      !ScenarioNumber::Plain(args[3], z)) {
    runner.Fail("expected: particle-pool PATH X Y Z");
    co_return;
  }
  ParticlePool* pool = PoolAt(args[0]);
  if (!pool) {
    runner.Fail("particle-pool: no particle pool at '" + args[0] + "'");
    co_return;
  }
  if (!pool->SetFreeParticlePosAndPlay({x, y, z})) runner.Fail("particle-pool: '" + args[0] + "' played nothing");
}

bool PoolCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  float wanted = 0;
  if (args.size() != 3 || args[1] != "playing" || !ScenarioNumber::Plain(args[2], wanted)) {
    seen = "expected: particle-pool PATH playing N";
    return false;
  }
  ParticlePool* pool = PoolAt(args[0]);
  if (!pool) {
    seen = "no particle pool at '" + args[0] + "'";
    return false;
  }
  int playing = 0;
  for (Engine::ParticleSystem* particle : pool->GetComponentsInChildren<Engine::ParticleSystem>())
    playing += particle->IsPlaying() ? 1 : 0;
  seen = std::to_string(playing) + " of its " + std::to_string(pool->Count()) + " instances play";
  return playing == static_cast<int>(wanted);
}

const bool registered = [] {
  ScenarioRunner::AddCondition("fading", FadingCondition);
  ScenarioRunner::AddCondition("shadow", ShadowCondition);
  ScenarioRunner::AddStep("camera-adjuster", AdjusterStep);
  ScenarioRunner::AddStep("particle-pool", PoolStep);
  ScenarioRunner::AddCondition("particle-pool", PoolCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::Level
