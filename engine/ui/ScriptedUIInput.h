#pragma once
// ScriptedUIInput: a UI input source driven by code. Pointer states persist until changed;
// typed text, keys and scrolling last for the next sampled frame. Queued steps run one per
// frame, in order, at the start of the frame's sampling, so a tap (press on one frame,
// release on the next) goes through the same raycasts and events as a finger.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIInputSource.h"

namespace Engine::UI {

class ScriptedUIInput final : public UIInputSource {
 public:
  // Finger ids taps and drags use by default, clear of real touch ids.
  static constexpr int kScriptFinger = 1000;

  void SetPointer(int pointerId, Vector2 position, bool pressed);
  void RemovePointer(int pointerId);
  void Scroll(int pointerId, Vector2 delta);
  void Type(std::string text);
  void PressKey(UIKey key);

  // One step per frame from the next frame on.
  void Queue(std::function<void(ScriptedUIInput&)> step);
  // Press on the next frame, release on the one after, lift the finger on the third.
  void Tap(Vector2 position, int pointerId = kScriptFinger);
  // Press at `from`, move in `frames` equal steps to `to`, release, lift.
  void Drag(Vector2 from, Vector2 to, int frames, int pointerId = kScriptFinger);
  bool HasPendingSteps() const { return !_steps.empty(); }

  void Sample() override;
  const std::vector<PointerSample>& Pointers() const override { return _current; }
  const std::string& TypedText() const override { return _typed; }
  bool KeyDown(UIKey key) const override;

 private:
  PointerSample* Find(int pointerId);

  std::vector<PointerSample> _pointers;  // the state being scripted
  std::vector<PointerSample> _current;   // what this frame reads
  std::string _pendingTyped, _typed;
  std::vector<UIKey> _pendingKeys, _keys;
  std::deque<std::function<void(ScriptedUIInput&)>> _steps;
};

}  // namespace Engine::UI
