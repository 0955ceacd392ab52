/*
 * Moves the platform in fixed steps towards the point at _currentPointIndex; on arrival it chooses
 * the next index and, at an end, starts a pause. Start puts the platform on the first point, so
 * the first step counts as an arrival there. _isPaused joins the two halves: PauseAtPoint sets it,
 * and FixedUpdate does nothing until it is cleared.
 */
#include "game/gameplay/MovablePlatform.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Level::Platforms {

using Engine::Vector3;

const bool MovablePlatform::registered = Engine::TypeBuilder<MovablePlatform>("MovablePlatform")
                                             .Base<Engine::Behaviour>()
                                             .Field("_platform", &MovablePlatform::_platform)
                                             .Field("_speed", &MovablePlatform::_speed)
                                             .Field("_path", &MovablePlatform::_path)
                                             .Field("_pauseTimeInLastFirstPoint",
                                                    &MovablePlatform::_pauseTimeInLastFirstPoint)
                                             .Done();

void MovablePlatform::SetUp(Engine::Transform* platform, float speed, std::vector<Engine::Transform*> path,
                            float pause) {
  _platform = platform;
  _speed = speed;
  _path.assign(path.begin(), path.end());
  _pauseTimeInLastFirstPoint = pause;
}

void MovablePlatform::Start() {
  if (!_path.empty() && _path.front() && _platform) _platform->SetPosition(_path.front()->Position());
}

void MovablePlatform::FixedUpdate() {
  if (_path.empty() || _isPaused || !_platform) return;
  const Engine::Ref<Engine::Transform>& point = _path[static_cast<std::size_t>(_currentPointIndex)];
  if (!point) return;
  const Vector3 target = point->Position();
  const float step = _speed * Engine::Time::FixedDeltaTime();
  const Vector3 at = _platform->Position();
  const Vector3 toTarget = target - at;
  const float distance = Engine::Vector::Magnitude(toTarget);
  // Lands exactly on the target when this step would reach or pass it: at 4 m/s and 0.02 s a step
  // is 0.08 m, so from 0.05 m away the platform is set on the point. The zero test also keeps the
  // division below from dividing by zero.
  if (distance == 0 || (step >= 0 && distance <= step)) _platform->SetPosition(target);
  else _platform->SetPosition(at + toTarget / distance * step);

  if (Engine::Vector::Distance(_platform->Position(), target) >= kArrived) return;
  const int last = static_cast<int>(_path.size()) - 1;
  if (_currentPointIndex == 0 || _currentPointIndex == last) StartRoutine(PauseAtPoint(_pauseTimeInLastFirstPoint));
  // With three points, going up from index 2 gives 3, so the index returns to 2 and the direction
  // becomes -1. The next unpaused step arrives at point 2 again, and only then does the index go
  // to 1.
  _currentPointIndex += _direction;
  if (_currentPointIndex < 0 || _currentPointIndex > last) {
    _currentPointIndex -= _direction;  // back to the point just reached
    _direction = -_direction;
  }
}

Engine::Routine MovablePlatform::PauseAtPoint(float duration) {
  _isPaused = true;
  co_await Engine::Wait::Seconds(duration);
  _isPaused = false;
}

}  // namespace Game::Scripts::Level::Platforms
