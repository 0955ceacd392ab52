/*
 * Polls the network state and switches the plug object to match. OnEnable refreshes at once and
 * starts the repeating call, whose handle in action also marks the component as working; OnDisable
 * stops the call and clears the handle. OnPointerDown reads the same handle before it moves the
 * selection.
 */
#include "framework/core/NoInternetPlug.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/ORBEXSettingsData.h"

namespace ORBEX {

const bool NoInternetPlug::registered = Engine::TypeBuilder<NoInternetPlug>("NoInternetPlug")
                                            .Base<Engine::Behaviour>()
                                            .Field("plug", &NoInternetPlug::plug)
                                            .Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly)
                                            .Done();

namespace {
bool Offline() { return Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable; }
}  // namespace

void NoInternetPlug::OnEnable() {
  // Returning here leaves action empty, which also makes OnPointerDown ignore presses.
  if (forAssetBundlesOnly && !ORBEXSettings::settings().asset_bundle_storage_enabled) return;
  Refresh();
  // The repeating call holds a Ref instead of this and tests it on each tick, so a tick that finds
  // the component gone does nothing.
  Engine::Ref<NoInternetPlug> self(this);
  action = DelayedCallHandler::InvokeRepeating(
      this,
      [self] {
        if (NoInternetPlug* plug = self.Get()) plug->Refresh();
      },
      1.0f);
}

void NoInternetPlug::OnDisable() {
  DelayedCallHandler::StopDelayedCall(action);
  // Cleared so that a press after disabling is not taken for one on a working plug.
  action = {};
}

void NoInternetPlug::Refresh() {
  if (Engine::GameObject* object = plug.Get()) object->SetActive(Offline());
}

void NoInternetPlug::OnPointerDown(Engine::UI::PointerEventData&) {
  if (!action || !Offline()) return;
  if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current())
    events->SetSelectedGameObject(GetGameObject());
}

}  // namespace ORBEX
