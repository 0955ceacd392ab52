#pragma once
// UIAutomation: what scenario steps need from the UI. Objects are found by path as
// GameObject::Find does ("Canvas/Panel/Button", or "/Canvas/..." from a root); only active
// objects are found. Taps go through the scripted input source, so they take the same
// raycasts and events as a finger: a tap is a press on the next frame and a release on the
// one after (run the frames, e.g. until HasPendingInput() is false, to see the effect).
#include <string>

#include "engine/core/MathTypes.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class UIAutomation {
 public:
  static GameObject* FindObject(const std::string& path);
  // The screen point at the centre of the object's rectangle.
  static bool ScreenCenter(const GameObject* object, Vector2& out);
  static void TapPoint(Vector2 screenPoint);
  // Taps the centre of the object at `path`. False (logged) when the object is missing, has
  // no rectangle, there is no event system, or the centre is covered by something else (the
  // tap is still made, as a finger would).
  static bool Click(const std::string& path);
  // Taps the input field at `path` (or the first one under it) to focus it, types the text
  // on the frame after, then presses Enter. False (logged) when no input field is there.
  static bool Type(const std::string& path, const std::string& text);
  // The visible texts of the active texts at and under `path`, one per line.
  static bool ReadText(const std::string& path, std::string& out);
  static bool TextContains(const std::string& path, const std::string& fragment);
  static bool HasPendingInput();
};

}  // namespace Engine::UI
