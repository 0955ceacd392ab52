#pragma once
// AccessGateWindow: asks for the diagnostics menu's four-digit code in a masked PIN field.
// "Enter" with the right code removes the gate (when asked to) and calls OnSuccess with the
// scene to return to; a wrong one says so and counts towards the lock (AccessCodeCheck).
// "Cancel" loads the scene that was left, or only removes the gate when there is none.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/CanvasConstructor.h"
#include "game/diagnostics/AccessCodeCheck.h"

namespace Engine::UI {
class InputField;
class Text;
}  // namespace Engine::UI

namespace Game::Scripts::Diagnostics {

class AccessGateWindow : public ORBEX::CanvasConstructor {
 public:
  using SuccessCallback = std::function<void(const std::string&)>;

  AccessGateWindow(std::string password, SuccessCallback onSuccess, std::string sceneOnCancel,
                   bool destroyWindowOnSuccess);

  void CheckValidPassword();
  void CancelGate();
  void DestroyWindow();

  // The open gate, or none.
  static AccessGateWindow* Current();

  Engine::Ref<Engine::UI::InputField> passwordInput;
  Engine::Ref<Engine::UI::Text> status;

 private:
  SuccessCallback _onSuccess;
  std::string _returnToSceneOnCancel;
  bool _destroyWindowOnSuccess;
  AccessCodeCheck _check;
  Engine::Ref<Engine::GameObject> _canvas;
};

}  // namespace Game::Scripts::Diagnostics
