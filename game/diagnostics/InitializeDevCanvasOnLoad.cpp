/*
 * Holds one overlay canvas and an on/off flag as state of the whole process, and changes both
 * through SwitchState. The startup hook and the hidden menu's toggle, registered during static
 * initialisation, lead to that same method. A reset hook clears the state together with the
 * runtime.
 */
#include "game/diagnostics/InitializeDevCanvasOnLoad.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/StartupHooks.h"

namespace DevTools {
namespace {

bool _enabled = false;
// The static inside the function is constructed on first use, so it does not depend on the order
// in which source files are initialised.
Engine::Ref<Engine::GameObject>& CanvasRef() {
  static Engine::Ref<Engine::GameObject> canvas;
  return canvas;
}

// Without this, the next runtime in the same process, such as the next test's, would start with
// the flag and canvas of the last one.
const bool resetHook = [] {
  Engine::Runtime::AddResetHook([] {
    _enabled = false;
    CanvasRef() = nullptr;
  });
  return true;
}();

const bool startup = ORBEX::StartupHooks::Register(ORBEX::StartupPhase::AfterSceneLoad,
                                                   "DevTools.InitializeDevCanvasOnLoad.Initialize",
                                                   &InitializeDevCanvasOnLoad::Initialize);

const bool extension = ORBEX::HiddenMenuExtensions::AddUtility("DevTools.InitializeDevCanvasOnLoad", "EnableCnavas", 0,
                                                               &InitializeDevCanvasOnLoad::EnableCnavas);

}  // namespace

void InitializeDevCanvasOnLoad::Initialize() {
  if (Engine::Application::IsDevelopmentBuild()) SwitchState(true);
}

bool InitializeDevCanvasOnLoad::Enabled() { return _enabled; }

Engine::GameObject* InitializeDevCanvasOnLoad::Canvas() { return CanvasRef().Get(); }

// The canvas is created on the first call with a template present, even when state is false; later
// calls just activate or deactivate that object.
void InitializeDevCanvasOnLoad::SwitchState(bool state) {
  _enabled = state;
  if (!CanvasRef()) {
    auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(PATH);
    if (!prefab) {
      Engine::Log::Error(std::string("InitializeDevCanvasOnLoad: the developer overlay template ") + PATH +
                         " is missing");
      return;
    }
    Engine::GameObject* canvas = Engine::Instantiate(*prefab);
    // Without this, the next scene load would destroy the canvas along with its scene.
    Engine::Object::DontDestroyOnLoad(canvas);
    CanvasRef() = canvas;
  }
  CanvasRef()->SetActive(state);
  // The overlay's buttons need an event system, and a bare test scene may have none.
  if (state) ORBEX::CanvasConstructor::CreateEventSystemIfNotExist();
}

void InitializeDevCanvasOnLoad::EnableCnavas(Engine::Transform* row) {
  ORBEX::HiddenMenuControls::AddToggle(row, "Show DevTools Canvas", _enabled, &InitializeDevCanvasOnLoad::SwitchState);
}

}  // namespace DevTools
