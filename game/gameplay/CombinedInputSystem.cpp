/*
 * Makes several input systems answer as one. Each movement, jump or sprint query walks the entries
 * in array order, takes the first live system that reports input and makes it the active one
 * through MakeActive. Jumps also arrive as events: one shared handler is added to each system, and
 * OnAnyJump passes the press on through the combined event.
 */
#include "game/gameplay/CombinedInputSystem.h"

#include "game/gameplay/InputSystemManager.h"

namespace Game::Scripts::InputSystems {

namespace {

// A squared length, so movement shorter than 1e-5 counts as none.
constexpr float MovingSquaredLength = 1e-10f;

}  // namespace

CombinedInputSystem::CombinedInputSystem(std::vector<IInputSystem*> systems) {
  // Kept as a member because the destructor has to remove the same handler that was added here.
  _jumpHandler = Engine::Event<>::Handler([this] { OnAnyJump(); });
  for (IInputSystem* system : systems) {
    if (!system) continue;
    auto* component = dynamic_cast<Engine::Component*>(system);
    // The flag tells a system that was never a component, which counts as alive, from one whose
    // component is gone; the reference alone could not.
    _systems.push_back({system, Engine::Ref<Engine::Component>(component), component != nullptr});
    system->OnJumpInput().Add(_jumpHandler);
  }
}

CombinedInputSystem::~CombinedInputSystem() {
  for (const Entry& entry : _systems)
    if (Alive(entry)) entry.system->OnJumpInput().Remove(_jumpHandler);
}

Engine::Vector2 CombinedInputSystem::MovementInput() {
  for (const Entry& entry : _systems) {
    if (!Alive(entry)) continue;
    const Engine::Vector2 movement = entry.system->MovementInput();
    // Movements are not blended: the first system that moves wins, even if a later one is pushed
    // harder.
    if (glm::dot(movement, movement) >= MovingSquaredLength) {
      MakeActive(entry.system);
      return movement;
    }
  }
  return {0, 0};
}

bool CombinedInputSystem::JumpInput() {
  for (const Entry& entry : _systems) {
    if (Alive(entry) && entry.system->JumpInput()) {
      MakeActive(entry.system);
      return true;
    }
  }
  return false;
}

bool CombinedInputSystem::SprintInput() {
  for (const Entry& entry : _systems) {
    if (Alive(entry) && entry.system->SprintInput()) {
      MakeActive(entry.system);
      return true;
    }
  }
  return false;
}

InputSystemType CombinedInputSystem::GetInputSystemType() {
  // _active may point at a system that has since been destroyed, so it is looked up among the live
  // entries before it is called.
  for (const Entry& entry : _systems)
    if (entry.system == _active && Alive(entry)) return _active->GetInputSystemType();
  return InputSystemType::None;
}

void CombinedInputSystem::MakeActive(IInputSystem* system) {
  _active = system;
  InputSystemManager::ChangeCurrentInputSystem(system->GetInputSystemType());
}

void CombinedInputSystem::OnAnyJump() {
  for (const Entry& entry : _systems) {
    if (Alive(entry) && entry.system->JumpInput()) {
      MakeActive(entry.system);
      break;
    }
  }
  // Raised even if no system reports a jump when asked; the active system then stays as it was.
  _onJumpInput.Invoke();
}

}  // namespace Game::Scripts::InputSystems
