/*
 * Raycasts the screen point through the current event system; without one, no point counts as over
 * UI.
 */
#include "game/gameplay/IInputHandler.h"

#include "engine/ui/EventSystem.h"

namespace Game::Scripts::InputSystems {

bool IsOverUi(Engine::Vector2 screenPoint) {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  return events && !events->RaycastAll(screenPoint).empty();
}

}  // namespace Game::Scripts::InputSystems
