#pragma once
// NoInternetPlug: shows its `plug` object exactly while the device is offline, checked when
// enabled and then every second of game time for as long as the scene lives. With
// `forAssetBundlesOnly` it stays idle unless bundle storage is enabled. A press on it while
// offline selects it, so the plug keeps the focus from the control it covers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class GameObject;
}

namespace ORBEX {

class NoInternetPlug : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
 public:
  void Refresh();
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::GameObject> plug;
  bool forAssetBundlesOnly = false;
  Engine::RoutineHandle action;
};

}  // namespace ORBEX
