#pragma once
// LocalCharacter: whether a contact is this device's player's own character. Level props and
// stages act for the local player alone: other players' copies move through the same volumes
// on every device, and acting on them would pay or respawn for someone else's run.
namespace Engine {
class Collider;
}

namespace Game::Scripts::Level {

class Character;

// Outside a room (no view, or a view no client holds) the only character is the player's own;
// in a room it is the one whose view this client owns.
bool IsLocalPlayers(const Character& character);
// The character the collider belongs to (on its object or a parent) when it is the local
// player's; null for other players' copies and for anything that is no character.
Character* LocalPlayersCharacter(const Engine::Collider* other);

}  // namespace Game::Scripts::Level
