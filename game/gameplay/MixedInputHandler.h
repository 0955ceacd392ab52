#pragma once
// MixedInputHandler: several devices' camera input as one; the handler that drags, or moves
// the view, becomes the active one. Before any has, it speaks for the first.
#include <memory>
#include <vector>

#include "game/gameplay/IInputHandler.h"

namespace Game::Scripts::InputSystems {

class MixedInputHandler final : public IInputHandler {
 public:
  explicit MixedInputHandler(std::vector<std::shared_ptr<IInputHandler>> handlers);

  InputSystemType GetInputSystemType() override;
  float RotationSpeed() override;
  bool IsDragging() override;
  Engine::Vector2 GetInputDelta() override;
  void UpdateInput() override;
  void Disable() override;

  IInputHandler* Active() const { return _active; }

 private:
  std::vector<std::shared_ptr<IInputHandler>> _handlers;
  IInputHandler* _active = nullptr;
};

}  // namespace Game::Scripts::InputSystems
