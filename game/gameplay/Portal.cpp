/*
 * Moves a character between portals that share an id by means of one static event. A character
 * entering an open entry or side-to-side portal starts a routine that raises the enter event,
 * plays sound and smoke, waits, then invokes the shared event. Listening portals with the same id,
 * other than the source, then put the character out in front of themselves. Subscriptions follow
 * the enabled state, so a disabled portal hears neither its trigger nor the shared event.
 */
#include "game/gameplay/Portal.h"

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/GameParticleVisuals.h"

namespace Game::Scripts::Level {

using Components::Triggers::Trigger;

namespace {

// The smoke rises from the character's middle, not its feet.
void PlaySmoke(Engine::GameObject* character) {
  if (GameParticleVisuals* visuals = GameParticleVisuals::Instance())
    visuals->PlayParticle(GameParticleType::CharacterSmokeExplosion,
                          character->GetTransform()->Position() + Engine::Vector3{0, 1, 0});
}

}  // namespace

const bool Portal::registered = Engine::EnumNames<Portal::PortalType>::Register(
                                    {{PortalType::None, "None"},
                                     {PortalType::Entry, "Entry"},
                                     {PortalType::Exit, "Exit"},
                                     {PortalType::SideToSide, "SideToSide"}}) &&
                                Engine::TypeBuilder<Portal>("Portal")
                                    .Base<Engine::Behaviour>()
                                    .Field("id", &Portal::id)
                                    .Field("portalType", &Portal::portalType)
                                    .Field("distaceSpawnCharacter", &Portal::distaceSpawnCharacter)
                                    .Field("trigger", &Portal::trigger)
                                    .Done();

Engine::Event<Portal*, Engine::GameObject*>& Portal::OnActivate() {
  static Engine::Event<Portal*, Engine::GameObject*> shared;
  return shared;
}

void Portal::SetUp(Trigger* portalTrigger, int pairId, PortalType type, float spawnDistance) {
  // The old trigger has to be unsubscribed before the field is overwritten, because StopListening
  // reaches it through that field.
  StopListening();
  trigger = portalTrigger;
  id = pairId;
  portalType = type;
  distaceSpawnCharacter = spawnDistance;
  if (IsActiveAndEnabled()) Listen();
}

void Portal::Awake() { _initScale = GetTransform()->LocalScale(); }

void Portal::ResetObject() {
  if (portalType == PortalType::Entry || portalType == PortalType::Exit) GetTransform()->SetLocalScale(_initScale);
}

void Portal::OnEnable() { Listen(); }
void Portal::OnDisable() { StopListening(); }

void Portal::Listen() {
  // The flag turns a repeated call into a no-op, so no handler is added twice.
  if (_listening) return;
  _listening = true;
  if (trigger) {
    trigger->AddListenerToEnter<Character>({this, &Portal::OnEnter});
    trigger->AddListenerToExit<Character>({this, &Portal::OnExit});
  }
  OnActivate().Add({this, &Portal::Activated});
}

void Portal::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (trigger) {
    trigger->RemoveListenerFromEnter<Character>({this, &Portal::OnEnter});
    trigger->RemoveListenerFromExit<Character>({this, &Portal::OnExit});
  }
  OnActivate().Remove({this, &Portal::Activated});
}

void Portal::OnEnter(Trigger&, Engine::Component* component) {
  if (!_isActive || (portalType != PortalType::Entry && portalType != PortalType::SideToSide)) return;
  StartRoutine(Enter(component->GetGameObject()));
}

void Portal::OnExit(Trigger&, Engine::Component*) {
  // Reopens a side-to-side portal closed through SetIsActive(false) once a character leaves it; an
  // exit closed by SendOut stays closed.
  if (portalType == PortalType::SideToSide && !_isActive) _isActive = true;
}

Engine::Routine Portal::Enter(Engine::Ref<Engine::GameObject> character) {
  _onCharacterEnter.Invoke();
  ORBEX::AudioController::PlaySound("SFX_teleport_short_in", ORBEX::StreamGroup::FX, 1.0f, false);
  if (character) PlaySmoke(character.Get());
  co_await Engine::Wait::Seconds(kActivationDelay);
  // The character is tested again because it may have been destroyed during the wait; then no
  // partner is told.
  if (character) OnActivate().Invoke(this, character.Get());
}

void Portal::Activated(Portal* source, Engine::GameObject* character) {
  // The source receives its own event as well and must not put the character out itself.
  if (source == this || source->id != id || !character) return;
  SendOut(character);
}

void Portal::SendOut(Engine::GameObject* character) {
  _isActive = false;
  Engine::Transform* self = GetTransform();
  // A portal at (10, 5, 0) facing +x with a distance of 2.5 puts the character at (12.5, 5, 0).
  character->GetTransform()->SetPosition(self->Position() + self->Forward() * distaceSpawnCharacter);
  character->GetTransform()->SetRotation(self->Rotation());
  if (portalType == PortalType::SideToSide) _isActive = true;
  // Raised after the move and the turn, so a listener that resets the camera already finds the
  // character's new pose.
  _onCharacterExit.Invoke();
  PlaySmoke(character);
  ORBEX::AudioController::PlaySound("SFX_teleport_short_out", ORBEX::StreamGroup::FX, 1.0f, false);
}

}  // namespace Game::Scripts::Level
