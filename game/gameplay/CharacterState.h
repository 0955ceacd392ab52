#pragma once
// CharacterState: where the character's health stands. Damage always returns it to Idle; a
// pause without damage turns Idle into Regen; reaching 0 health makes it Dead until a respawn.
// Its names ("Idle", "Regen", "Dead") are in Engine::EnumNames, registered with the state machine.
namespace Game::Scripts::Character {

enum class CharacterState { Idle = 0, Regen = 1, Dead = 2 };

}  // namespace Game::Scripts::Character
