#pragma once
// Whether the primary pointer (mouse button 0, which touch screens drive too) went down, is
// held or went up this frame: what the idle watchers count as activity.
#include "engine/input/Input.h"

namespace Game::Scripts {

inline bool HasPointerActivity() {
  return Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButton(0) || Engine::Input::GetMouseButtonUp(0);
}

}  // namespace Game::Scripts
