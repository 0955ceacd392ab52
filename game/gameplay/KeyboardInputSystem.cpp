/*
 * Reads movement, jump and sprint from the held keys whenever it is asked, while Update raises the
 * jump event once per press of Space.
 */
#include "game/gameplay/KeyboardInputSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::InputSystems {

const bool KeyboardInputSystem::registered =
    Engine::TypeBuilder<KeyboardInputSystem>("KeyboardInputSystem").Base<Engine::Behaviour>().Done();

namespace {

float Held(Engine::KeyCode key) { return Engine::Input::GetKey(key) ? 1.0f : 0.0f; }

}  // namespace

Engine::Vector2 KeyboardInputSystem::MovementInput() {
  using Engine::KeyCode;
  // Opposite keys cancel each other, so A with D gives 0 on x.
  const Engine::Vector2 keys{Held(KeyCode::D) - Held(KeyCode::A), Held(KeyCode::W) - Held(KeyCode::S)};
  // A zero vector has no direction, and normalising it would divide by zero. W with D is (1, 1)
  // and becomes about (0.707, 0.707).
  if (keys == Engine::Vector2{0, 0}) return keys;
  return glm::normalize(keys);
}

bool KeyboardInputSystem::JumpInput() { return Engine::Input::GetKey(Engine::KeyCode::Space); }

bool KeyboardInputSystem::SprintInput() { return Engine::Input::GetKey(Engine::KeyCode::LeftShift); }

void KeyboardInputSystem::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) _onJumpInput.Invoke();
}

}  // namespace Game::Scripts::InputSystems
