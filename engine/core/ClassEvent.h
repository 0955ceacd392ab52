#pragma once
// ClassEvent: an event that belongs to a class rather than to an object (a static event), cleared
// when the runtime resets so that no run or test hears another's subscribers. Each Owner and Tag
// name one event: `ClassEvent<Finish, struct CharacterFinishTag>()`.
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace Engine {

template <typename Owner, typename Tag, typename... Args>
Event<Args...>& ClassEvent() {
  static Event<Args...> event;
  static const bool clearedOnReset = [] {
    Runtime::AddResetHook([] { event.Clear(); });
    return true;
  }();
  (void)clearedOnReset;
  return event;
}

}  // namespace Engine
