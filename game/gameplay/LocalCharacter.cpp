/*
 * Narrows a touched object down to the character this client plays: Of rejects null, searches
 * upwards for a Character, then requires it to be initialised and locally owned. The layer test
 * stands apart, and Of does not use it.
 */
#include "game/gameplay/LocalCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/net/NetworkView.h"
#include "game/gameplay/Character.h"

namespace Game::Scripts::Level {

bool LocalCharacter::OnCharacterLayer(const Engine::GameObject* object) {
  return object && object->Layer() == Engine::LayerMask::NameToLayer("Character");
}

bool LocalCharacter::IsLocalPlayers(const Character& character) {
  auto* view = character.GetComponent<Engine::Net::NetworkView>();
  return !view || !view->Client() || view->IsMine();
}

Character* LocalCharacter::Of(const Engine::GameObject* object) {
  if (!object) return nullptr;
  auto* character = object->GetComponentInParent<Character>();
  return character && character->IsInitialized() && IsLocalPlayers(*character) ? character : nullptr;
}

}  // namespace Game::Scripts::Level
