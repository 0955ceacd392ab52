/*
 * Counts taps on a hidden target and, when enough come in time, swaps the running scene for an
 * empty menu scene. Control goes from OnPointerClick to Tap, then ShowAccessWindow, then ShowGate,
 * which may have to wait for the old scene to unload. From there ShowWindow opens the menu,
 * directly in the editor and otherwise by way of the gate. The name of the scene left travels
 * along this path, so that the menu can return to it.
 */
#include "game/diagnostics/HiddenInformation.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/ORBEXSettings.h"
#include "game/diagnostics/AccessGateWindow.h"
#include "game/diagnostics/HiddenWindow.h"

namespace Game::Scripts::Diagnostics {
namespace {

// Owns the one gate. A new assignment destroys the previous gate, after the new one has been
// constructed.
std::unique_ptr<AccessGateWindow>& Gate() {
  static std::unique_ptr<AccessGateWindow> gate;
  return gate;
}

}  // namespace

const bool HiddenInformation::registered =
    Engine::TypeBuilder<HiddenInformation>("HiddenInformation").Field("active", &HiddenInformation::active).Done();

// The tap that opens the gate is the one after this number: the fourth in the editor, the sixth
// elsewhere.
int HiddenInformation::TapThreshold() { return Engine::Application::IsEditor() ? 3 : 5; }

void HiddenInformation::OnPointerClick(Engine::UI::PointerEventData&) { Tap(); }

bool HiddenInformation::Tap() {
  if (!active) return false;
  const double now = Engine::Time::GameTime();
  // The count starts again 8 s of game time after the first tap of a run of taps.
  if (clicksInRow > 0 && now - _firstTapAt >= kTapWindowSeconds) clicksInRow = 0;
  // The window is fixed to the first tap and does not slide. With taps at 0, 1, 2, 3, 4 and 9 s,
  // the sixth comes too late and counts as the first of a new run.
  if (clicksInRow == 0) _firstTapAt = now;
  if (++clicksInRow <= TapThreshold()) return false;
  clicksInRow = 0;
  ShowAccessWindow();
  return true;
}

std::string HiddenInformation::PassValue() { return ORBEX::ORBEXSettings::settings().hidden_menu_access_code; }

void HiddenInformation::ShowAccessWindow() {
  Engine::Scene* left = Engine::SceneManager::GetActiveScene();
  // The name is copied now because the scene object is about to be unloaded.
  const std::string leftName = left ? left->Name() : "";
  Engine::Scene* menu = Engine::SceneManager::CreateScene(kMenuScene);
  // The menu scene becomes active before the old one is unloaded, so there is an active scene
  // throughout the change.
  Engine::SceneManager::SetActiveScene(menu);
  auto unload = left ? Engine::SceneManager::UnloadSceneAsync(left) : nullptr;
  // The gate comes once the scene left is gone, event system included, so that the gate's
  // canvas gets an event system of its own in the menu scene.
  if (unload && !unload->IsDone()) unload->Completed().Add([leftName](Engine::AsyncOperation*) { ShowGate(leftName); });
  else ShowGate(leftName);
}

// The menu scene starts empty, so it gets its own audio listener and camera first. This is a
// static function that needs only the name, since the tapped component may have gone with its
// scene.
void HiddenInformation::ShowGate(const std::string& leftName) {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.54901963f, 0.22352941f, 0.22352941f, 1});

  if (Engine::Application::IsEditor()) {
    ShowWindow(leftName);
    return;
  }
  // The gate receives ShowWindow as a callback together with the scene name, so this function does
  // not wait for the code to be entered.
  Gate() = std::make_unique<AccessGateWindow>(PassValue(), &HiddenInformation::ShowWindow, leftName, true);
}

}  // namespace Game::Scripts::Diagnostics
