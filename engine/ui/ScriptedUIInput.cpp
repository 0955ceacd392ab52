/*
 * Plays scripted input into the UI one frame at a time. Setters and queued steps change a pending
 * state, and Sample publishes it as the frame's snapshot, which the readers see until the next
 * Sample. Tap and Drag are built purely from queued steps.
 */
#include "engine/ui/ScriptedUIInput.h"

#include <algorithm>

namespace Engine::UI {

// The result points into `_pointers` and holds only until that vector changes.
PointerSample* ScriptedUIInput::Find(int pointerId) {
  for (auto& p : _pointers)
    if (p.pointerId == pointerId) return &p;
  return nullptr;
}

void ScriptedUIInput::SetPointer(int pointerId, Vector2 position, bool pressed) {
  PointerSample* p = Find(pointerId);
  if (!p) {
    _pointers.push_back({pointerId, position, pressed, {0, 0}});
    return;
  }
  p->position = position;
  // Scroll not yet sampled is left alone.
  p->pressed = pressed;
}

void ScriptedUIInput::RemovePointer(int pointerId) {
  std::erase_if(_pointers, [&](const PointerSample& p) { return p.pointerId == pointerId; });
}

void ScriptedUIInput::Scroll(int pointerId, Vector2 delta) {
  if (PointerSample* p = Find(pointerId)) p->scroll += delta;
}

void ScriptedUIInput::Type(std::string text) { _pendingTyped += text; }

void ScriptedUIInput::PressKey(UIKey key) { _pendingKeys.push_back(key); }

void ScriptedUIInput::Queue(std::function<void(ScriptedUIInput&)> step) { _steps.push_back(std::move(step)); }

void ScriptedUIInput::Tap(Vector2 position, int pointerId) {
  Queue([=](ScriptedUIInput& in) { in.SetPointer(pointerId, position, true); });
  Queue([=](ScriptedUIInput& in) { in.SetPointer(pointerId, position, false); });
  Queue([=](ScriptedUIInput& in) { in.RemovePointer(pointerId); });
}

void ScriptedUIInput::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
  // At least one move, which also keeps the division below from dividing by zero.
  frames = std::max(1, frames);
  Queue([=](ScriptedUIInput& in) { in.SetPointer(pointerId, from, true); });
  for (int i = 1; i <= frames; ++i) {
    // From 0 to 100 in 4 frames gives 25, 50, 75 and 100.
    const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
    Queue([=](ScriptedUIInput& in) { in.SetPointer(pointerId, at, true); });
  }
  Queue([=](ScriptedUIInput& in) { in.SetPointer(pointerId, to, false); });
  Queue([=](ScriptedUIInput& in) { in.RemovePointer(pointerId); });
}

void ScriptedUIInput::Sample() {
  if (!_steps.empty()) {
    // Taken off the queue before it runs, so a step may queue more; those wait for later frames.
    auto step = std::move(_steps.front());
    _steps.pop_front();
    step(*this);
  }
  // Copied before the scroll is zeroed, so each delta is read for one frame.
  _current = _pointers;
  for (auto& p : _pointers) p.scroll = {0, 0};
  _typed = std::move(_pendingTyped);
  // A moved-from string has unspecified contents, so it is cleared explicitly.
  _pendingTyped.clear();
  _keys = std::move(_pendingKeys);
  _pendingKeys.clear();
}

bool ScriptedUIInput::KeyDown(UIKey key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

}  // namespace Engine::UI
