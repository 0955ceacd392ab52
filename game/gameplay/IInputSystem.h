#pragma once
// IInputSystem: one device's movement, jump and sprint for the character of a scene-placed
// level. Readings hold for the frame they are taken in; OnJumpInput fires on the press.
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "game/gameplay/InputSystemType.h"

namespace Game::Scripts::InputSystems {

class IInputSystem {
 public:
  virtual ~IInputSystem() = default;
  virtual Engine::Vector2 MovementInput() = 0;
  virtual bool JumpInput() = 0;
  virtual bool SprintInput() = 0;
  virtual Engine::Event<>& OnJumpInput() = 0;
  virtual InputSystemType GetInputSystemType() = 0;
};

}  // namespace Game::Scripts::InputSystems
