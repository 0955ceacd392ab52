#include "game/gameplay/InWorldAds/InWorldAdsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/ads/AdsManager.h"

namespace InWorldAds {

const bool InWorldAdsHolder::registered =
    Engine::TypeBuilder<InWorldAdsHolder>("InWorldAdsHolder").Base<Engine::Behaviour>().Done();

void InWorldAdsHolder::OnEnable() {
  if (!ORBEX::AdsManager::IsAdsEnabled(ORBEX::AdTypeFlags::Small)) {
    GetGameObject()->SetActive(false);
    return;
  }
  if (!placements.empty()) return;
  for (Engine::Sdk::AdPlacement* placement :
       Engine::Runtime::Current().FindObjectsOfType<Engine::Sdk::AdPlacement>(true))
    placements.emplace_back(placement);
}

bool InWorldAdsHolder::IsOverUi(Engine::Vector2 screenPoint) {
  const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  if (!events) return false;
  const int uiLayer = Engine::LayerMask::NameToLayer("UI");
  for (const auto& hit : events->RaycastAll(screenPoint))
    if (hit.gameObject && hit.gameObject->Layer() == uiLayer) return true;
  return false;
}

void InWorldAdsHolder::Update() {
  // Every frame, so the boards' switch is right before the press that the ad SDK takes first.
  // The boards stop taking clicks for the look-up: a board that takes them hides the UI under it.
  SetClickInteraction(false);
  const Engine::Vector3 pointer = Engine::Input::MousePosition();
  SetClickInteraction(!IsOverUi({pointer.x, pointer.y}));
}

void InWorldAdsHolder::SetClickInteraction(bool enabled) {
  for (const auto& placement : placements)
    if (placement) placement->SetClickInteraction(enabled);
}

}  // namespace InWorldAds
