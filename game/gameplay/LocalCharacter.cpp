#include "game/gameplay/LocalCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Character.h"

namespace Game::Scripts::Level {

bool IsLocalPlayers(const Character& character) {
  auto* view = character.GetComponent<Engine::Net::NetworkView>();
  return !view || !view->Client() || view->IsMine();
}

Character* LocalPlayersCharacter(const Engine::Collider* other) {
  if (!other) return nullptr;
  auto* character = other->GetGameObject()->GetComponentInParent<Character>();
  return character && IsLocalPlayers(*character) ? character : nullptr;
}

}  // namespace Game::Scripts::Level
