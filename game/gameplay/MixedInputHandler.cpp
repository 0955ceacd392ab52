/*
 * Asks the wrapped handlers in list order; the first that drags or gives a non-zero delta answers
 * and is remembered in _active. The type and rotation speed are then read from that handler, so
 * they follow the latest IsDragging or GetInputDelta call that found something. UpdateInput and
 * Disable go to every handler, whichever is active.
 */
#include "game/gameplay/MixedInputHandler.h"

namespace Game::Scripts::InputSystems {

MixedInputHandler::MixedInputHandler(std::vector<std::shared_ptr<IInputHandler>> handlers)
    : _handlers(std::move(handlers)) {
  // The loops below call through these pointers unchecked, so null entries must go here.
  std::erase(_handlers, nullptr);
}

InputSystemType MixedInputHandler::GetInputSystemType() {
  IInputHandler* speaker = _active ? _active : (_handlers.empty() ? nullptr : _handlers.front().get());
  return speaker ? speaker->GetInputSystemType() : InputSystemType::None;
}

float MixedInputHandler::RotationSpeed() {
  IInputHandler* speaker = _active ? _active : (_handlers.empty() ? nullptr : _handlers.front().get());
  return speaker ? speaker->RotationSpeed() : 0.0f;
}

bool MixedInputHandler::IsDragging() {
  for (const auto& handler : _handlers) {
    if (handler->IsDragging()) {
      _active = handler.get();
      return true;
    }
  }
  // _active is left as it was, so the last used device keeps speaking between drags.
  return false;
}

Engine::Vector2 MixedInputHandler::GetInputDelta() {
  for (const auto& handler : _handlers) {
    const Engine::Vector2 delta = handler->GetInputDelta();
    if (delta != Engine::Vector2{0, 0}) {
      _active = handler.get();
      return delta;
    }
  }
  return {0, 0};
}

void MixedInputHandler::UpdateInput() {
  for (const auto& handler : _handlers) handler->UpdateInput();
}

void MixedInputHandler::Disable() {
  for (const auto& handler : _handlers) handler->Disable();
}

}  // namespace Game::Scripts::InputSystems
