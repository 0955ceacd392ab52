/*
 * Each Update goes through the active touches, remembers by finger id those that began on blocking
 * UI, and turns the last free one into the drag flag and raw delta.
 */
#include "game/gameplay/MobileLookSource.h"

#include "engine/input/Touchscreen.h"

namespace Game::Scripts::Infrastructure {

MobileLookSource::MobileLookSource(const MobileCamera& settings)
    : LookSourceBase(settings.Speed, settings.InvertX, settings.InvertY), _deadzone(settings.Deadzone) {}

void MobileLookSource::Update() {
  _drag = false;
  _rawDelta = {0.0f, 0.0f};
  Engine::Touchscreen* screen = Engine::Touchscreen::Current();
  if (!screen) return;
  const Engine::Touch* candidate = nullptr;
  for (const Engine::Touch& touch : screen->ActiveTouches()) {
    if (!touch.IsInProgress()) {
      // Forgotten once lifted, so that a later finger with the same id starts free.
      _uiTouches.erase(touch.fingerId);
      continue;
    }
    if (touch.phase == Engine::TouchPhase::Began) {
      if (BlockedByUi(touch.position)) {
        _uiTouches.insert(touch.fingerId);
        continue;
      }
    }
    if (!_uiTouches.contains(touch.fingerId)) candidate = &touch;
  }
  if (candidate) {
    _drag = true;
    _rawDelta = candidate->deltaPosition;
  }
  // Comparing squares saves a root: with a dead zone of 2, a delta of (1, 1) gives 2 < 4 and is
  // dropped, though _drag stays true.
  if (glm::dot(_rawDelta, _rawDelta) < _deadzone * _deadzone) _rawDelta = {0.0f, 0.0f};
}

}  // namespace Game::Scripts::Infrastructure
