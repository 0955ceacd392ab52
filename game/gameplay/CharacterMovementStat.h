#pragma once
// CharacterMovementStat: the character's walking, sprinting and jumping numbers, read from the
// character's stats config. These defaults apply only to a record made in code.
namespace Game::Scripts::Infrastructure {

struct CharacterMovementStat {
  using IsDataStruct = void;
  float MoveSpeed = 5.0f;         // units/s
  float SprintMoveSpeed = 10.0f;  // units/s
  float JumpForce = 7.0f;         // the jump height in world units
  int MaxExtraJump = 2;           // kept for the data; the jump itself allows one air jump
};

}  // namespace Game::Scripts::Infrastructure
