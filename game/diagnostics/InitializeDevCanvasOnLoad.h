#pragma once
// InitializeDevCanvasOnLoad: the developer overlay canvas, made from the resource template
// "DevTools/DevToolsUI" on first use and kept across scene loads. A development build shows it
// once the first scene has loaded; any build can show or hide it from the hidden menu's toggle
// "Show DevTools Canvas".
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DevTools {

class InitializeDevCanvasOnLoad {
 public:
  static constexpr const char* PATH = "DevTools/DevToolsUI";

  static void Initialize();
  static void SwitchState(bool state);
  static bool Enabled();
  static Engine::GameObject* Canvas();
  // The hidden menu's row: the toggle "Show DevTools Canvas".
  static void EnableCnavas(Engine::Transform* row);
};

}  // namespace DevTools
