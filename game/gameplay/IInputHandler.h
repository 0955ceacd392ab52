#pragma once
// IInputHandler: one device's camera input for the follow camera of a scene-placed level:
// whether the player is dragging the view and by how much this frame. UpdateInput reads the
// device once a frame, before the other calls.
#include "engine/core/MathTypes.h"
#include "game/gameplay/InputSystemType.h"

namespace Game::Scripts::InputSystems {

class IInputHandler {
 public:
  virtual ~IInputHandler() = default;
  virtual InputSystemType GetInputSystemType() = 0;
  virtual float RotationSpeed() = 0;
  virtual bool IsDragging() = 0;
  virtual Engine::Vector2 GetInputDelta() = 0;
  virtual void UpdateInput() = 0;
  virtual void Disable() = 0;
};

// True when a UI object lies under the screen point, so a press there is not a camera drag.
bool IsOverUi(Engine::Vector2 screenPoint);

}  // namespace Game::Scripts::InputSystems
