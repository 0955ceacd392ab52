/*
 * Turns the raw drag kept in _rawDelta into a signed, scaled look delta and tests whether UI under
 * a screen point stops a drag.
 */
#include "game/gameplay/LookSourceBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/EventSystem.h"

namespace Game::Scripts::Infrastructure {

LookSourceBase::LookSourceBase(float speed, bool invertX, bool invertY)
    : _speed(speed), _invertX(invertX), _invertY(invertY), _ignoreMask(Engine::LayerMask::GetMask({PassThroughLayer})) {
}

Engine::Vector2 LookSourceBase::LookDelta() {
  // With only invertX set and a sensitivity of 0.5, a raw delta of (4, 2) gives (-2, 1).
  return Engine::Vector2{_invertX ? -_rawDelta.x : _rawDelta.x, _invertY ? -_rawDelta.y : _rawDelta.y} * _sensitivity;
}

void LookSourceBase::SetSensitivity(float value) { _sensitivity = std::clamp(value, 0.0f, 1.0f); }

bool LookSourceBase::BlockedByUi(Engine::Vector2 screenPoint) const {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  if (!events) return false;
  const auto hits = events->RaycastAll(screenPoint);
  if (hits.empty()) return false;
  // One pass-through object anywhere among the hits leaves the point unblocked, whatever else was
  // hit; a hit without an object counts as blocking.
  return std::none_of(hits.begin(), hits.end(), [&](const auto& hit) {
    return hit.gameObject && Engine::LayerMask::Contains(_ignoreMask, hit.gameObject->Layer());
  });
}

}  // namespace Game::Scripts::Infrastructure
