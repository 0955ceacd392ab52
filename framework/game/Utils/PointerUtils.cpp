/*
 * Ray-casts through the current UI event system at a screen point and reports whether anything was
 * hit. The mouse and touch overloads only extract a position and pass it to the Vector2 overload,
 * which holds the one real test.
 */
#include "framework/game/Utils/PointerUtils.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

namespace Game::Scripts::Utils {

bool PointerUtils::IsPointerOverUIObject() {
  Engine::Vector3 mouse = Engine::Input::MousePosition();
  return IsPointerOverUIObject(Engine::Vector2{mouse.x, mouse.y});
}

bool PointerUtils::IsPointerOverUIObject(const Engine::Touch& touch) { return IsPointerOverUIObject(touch.position); }

bool PointerUtils::IsPointerOverUIObject(Engine::Vector2 screenPosition) {
  Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::Current();
  if (!eventSystem) return false;
  Engine::UI::PointerEventData eventData(eventSystem);
  eventData.position = screenPosition;
  // A new list for each query, so hits from an earlier one cannot count.
  std::vector<Engine::UI::RaycastResult> results;
  eventSystem->RaycastAll(eventData, results);
  return !results.empty();
}

}  // namespace Game::Scripts::Utils
