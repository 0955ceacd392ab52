/*
 * Turns a trigger contact into one collected brainrot. Inject supplies the service and Initialize
 * the config and label; after that OnTriggerEnter filters the contacts and Collect does the rest
 * in one call. The collected flag is what keeps later contacts out while the object still exists.
 */
#include "game/progression/BrainrotBase.h"

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/GameParticleVisuals.h"
#include "game/gameplay/LocalCharacter.h"
#include "game/progression/IBrainrotService.h"

namespace Game::Scripts::Brainrot {

using Level::Character;
using Level::GameParticleType;
using Level::GameParticleVisuals;

namespace {

// The id doubles as the fallback text, so a brainrot without a translation still has a label.
std::string ShownName(const std::string& id) {
  return ORBEX::LocalizationManager::GetString(Infrastructure::Configs::BrainrotsConfig::NameKey(id), id);
}

}  // namespace

const bool BrainrotBase::registered = [] {
  Engine::InjectionRegistry::Register(&BrainrotBase::Inject);
  return Engine::TypeBuilder<BrainrotBase>("BrainrotBase")
      .Base<Engine::Behaviour>()
      .Field("brainrotNameText", &BrainrotBase::brainrotNameText)
      .Field("brainrotCanvas", &BrainrotBase::brainrotCanvas)
      .Done();
}();

void BrainrotBase::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IBrainrotService> brainrots;
  // The result is not checked: without a bound service the pointer stays null, and Collect logs
  // that instead of counting.
  container.TryResolve(brainrots);
  Construct(std::move(brainrots));
}

void BrainrotBase::Construct(std::shared_ptr<Infrastructure::IBrainrotService> brainrotService) {
  _brainrotService = std::move(brainrotService);
}

void BrainrotBase::Initialize(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config) {
  _config = std::move(config);
  if (brainrotCanvas) brainrotCanvas->Initialize(GetTransform());
  if (brainrotNameText && _config) brainrotNameText->SetText(ShownName(_config->Id));
}

void BrainrotBase::OnTriggerEnter(Engine::Collider* other) {
  if (_collected || !other) return;
  // Searches the parents too, because the collider may sit on a child of the character.
  auto* character = other->GetGameObject()->GetComponentInParent<Character>();
  if (!character || !Level::LocalCharacter::IsLocalPlayers(*character)) return;
  Collect();
}

void BrainrotBase::Collect() {
  // Set before anything else, so even the path without a config runs, and logs, just once.
  _collected = true;
  if (!_config) {
    Engine::Log::Error("BrainrotBase " + GetGameObject()->Name() + ": touched before Initialize, nothing collected");
    Engine::Object::Destroy(GetGameObject());
    return;
  }
  if (!_config->PhraseClip.empty())
    ORBEX::AudioController::PlaySound(_config->PhraseClip, ORBEX::StreamGroup::VOICE, 1, false);
  if (_brainrotService) _brainrotService->CollectBrainrot(_config);
  else Engine::Log::Error("BrainrotBase: no brainrot service, " + _config->Id + " is not counted");
  if (brainrotNameText)
    brainrotNameText->SetText(ORBEX::LocalizationManager::GetString("brainrot_found", "Found: ") +
                              ShownName(_config->Id));
  // The burst belongs to the shared visuals, not to this object, so removing the pickup does not
  // cut it short. A pickup at height 2 gets its smoke at height 3.
  if (GameParticleVisuals* visuals = GameParticleVisuals::Instance())
    visuals->PlayParticle(GameParticleType::CharacterSmokeExplosion,
                          GetTransform()->Position() + Engine::Vector3{0, 1, 0});
  Engine::Object::Destroy(GetGameObject());
}

}  // namespace Game::Scripts::Brainrot
