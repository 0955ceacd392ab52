/*
 * Turns changes of a component's state into OnEnable and OnDisable calls, and passes names, tags
 * and routines on to the game object or the current runtime. SetEnabled only flips its switch;
 * RefreshActiveState then compares the wanted state with the current one, so the callbacks run on
 * a real change alone.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace Engine {

void* Component::operator new(std::size_t size) { return ComponentPool::Allocate(size); }
void Component::operator delete(void* pointer, std::size_t size) noexcept { ComponentPool::Free(pointer, size); }

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

const std::string& Component::Name() const {
  static const std::string empty;
  return _gameObject ? _gameObject->Name() : empty;
}

void Component::SetName(std::string name) {
  if (_gameObject) _gameObject->SetName(std::move(name));
}

// The tag calls need an attached component; unlike Name(), they have no fallback.
const std::string& Component::Tag() const { return _gameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

void Component::RefreshActiveState() {
  if (!_gameObject) return;
  bool want = _awoken && !_inConstruction && _gameObject->ActiveInHierarchy() && IsEnabledSelf() && Life()->alive;
  if (want == _activeAndEnabled) return;
  // Stored before the callbacks run: an OnEnable that disables its own component comes back here,
  // sees the new state and gets its OnDisable.
  _activeAndEnabled = want;
  Runtime::Current().RefreshCallable(this);
  try {
    if (want) {
      // Start is queued before OnEnable runs, and the flag keeps a quick off and on from queueing
      // it again.
      if (!_started && !_startQueued) {
        _startQueued = true;
        Runtime::Current().QueueStart(this);
      }
      OnEnable();
    } else {
      OnDisable();
    }
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::UnknownException(want ? "OnEnable" : "OnDisable");
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshActiveState();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // A component not attached to an object is refused in the same way as one on an inactive object.
  if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
    Log::Warning("Routine couldn't be started because the game object '" + Name() + "' is inactive");
    return {};
  }
  return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Runtime::Current().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Runtime::Current().Routines().StopAllOf(this); }

}  // namespace Engine
