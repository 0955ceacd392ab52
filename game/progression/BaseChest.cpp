/*
 * Runs one chest with a cooldown: injection supplies the chest service, then Initialize supplies
 * the configuration and hooks up the button and the drop popup. Update asks the service for the
 * remaining time and shows either the countdown or the ready text. A click leads to Open, directly
 * or through a rewarded ad, and Open hides the labels while the popup shows the drop; the popup's
 * hide event brings them back.
 */
#include "game/progression/BaseChest.h"

#include <cstdio>

#include "audio/game/SoundsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::Chest {

using Infrastructure::RootComposition::TimeSpan;

const bool BaseChest::registered = [] {
  Engine::InjectionRegistry::Register(&BaseChest::Inject);
  return Engine::TypeBuilder<BaseChest>("BaseChest")
      .Base<Engine::Behaviour>()
      .Field("chestNameText", &BaseChest::chestNameText)
      .Field("chestTimerText", &BaseChest::chestTimerText)
      .Field("chest", &BaseChest::chest)
      .Field("interactionButton", &BaseChest::interactionButton)
      .Field("button", &BaseChest::button)
      .Field("chestDropShower", &BaseChest::chestDropShower)
      .Field("AdsBefoeOpen", &BaseChest::AdsBefoeOpen)
      .Done();
}();

// The pointer starts out null and the result of TryResolve is not checked here; Initialize is
// where a missing service is reported.
void BaseChest::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::IChestService> chests;
  container.TryResolve(chests);
  Construct(std::move(chests));
}

void BaseChest::Construct(std::shared_ptr<Infrastructure::IChestService> chestService) {
  _chestService = std::move(chestService);
}

// Fractions of a second are cut off, so the last moment before ready reads 00:00. The hour part
// appears from 3600 seconds: 3599 gives 59:59, and 3725 gives 01:02:05 (3725 / 3600 = 1, 62 % 60 =
// 2, 3725 % 60 = 5). Hours are not wrapped into days.
std::string BaseChest::CooldownText(TimeSpan remaining) {
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

void BaseChest::Initialize(std::shared_ptr<Infrastructure::Configs::ChestConfig> config) {
  if (!config) {
    Engine::Log::Error("BaseChest " + GetGameObject()->Name() + ": no chest configuration");
    return;
  }
  if (!_chestService) {
    Engine::Log::Error("BaseChest " + GetGameObject()->Name() + ": no chest service, the chest stays closed");
    return;
  }
  // _config is set after both checks, so a non-null _config also tells Update that a service was
  // present. The service gets a raw pointer, while this member shares ownership of the
  // configuration.
  _config = std::move(config);
  _chestService->InitChest(_config.get());
  if (chestNameText) chestNameText->SetText(ORBEX::LocalizationManager::GetString(_config->Name, _config->Name));
  if (interactionButton) {
    // Without a separate chest transform the button is set up with this object's own.
    interactionButton->Initialize(chest ? chest.Get() : GetTransform());
    interactionButton->OnButtonClick().Add({this, &BaseChest::OnClick});
  }
  if (chestDropShower) {
    // The popup is a screen window: its canvas is laid out as the screen's only at the root.
    if (Engine::Transform* window = chestDropShower->GetTransform()->Parent()) window->SetParent(nullptr, false);
    chestDropShower->GetGameObject()->SetActive(false);
    chestDropShower->OnHideCompleted().Add({this, &BaseChest::ShowLabels});
  }
}

void BaseChest::OnDestroy() {
  // Each handler pairs a raw this with a method, so the same pairs added in Initialize are removed
  // before this object goes away.
  if (interactionButton) interactionButton->OnButtonClick().Remove({this, &BaseChest::OnClick});
  if (chestDropShower) chestDropShower->OnHideCompleted().Remove({this, &BaseChest::ShowLabels});
}

// Dereferences both pointers unchecked: Update tests _config first, and Open tests both.
TimeSpan BaseChest::Remaining() const { return _chestService->GetRemainingTime(_config->Id, _config->Cooldown()); }

void BaseChest::Update() {
  if (!_config) return;
  const TimeSpan remaining = Remaining();
  // Ready means exactly zero; any other value, even a negative one, counts as still cooling down.
  const bool ready = remaining == TimeSpan::zero();
  if (chestTimerText) {
    if (ready) {
      chestTimerText->SetText(AdsBefoeOpen ? ORBEX::LocalizationManager::GetString(kAdsReadyKey, "Ads Ready!")
                                           : ORBEX::LocalizationManager::GetString(kReadyKey, "Ready!"));
      chestTimerText->SetColor(Engine::Color(0, 1, 0, 1));
    } else {
      chestTimerText->SetText(CooldownText(remaining));
      chestTimerText->SetColor(Engine::Color(1, 1, 1, 1));
    }
  }
  if (button) button->SetActive(ready);
}

void BaseChest::OnClick() {
  Sounds::SoundsController::PlaySound("close_button_click");
  if (!AdsBefoeOpen) {
    Open();
    return;
  }
  // The reward callback can arrive after the chest was destroyed, so it captures a Ref and tests
  // it instead of using a bare this.
  Engine::Ref<BaseChest> self(this);
  ORBEX::AdsManager::ShowRewardedAd(
      [self] {
        if (self) self->Open();
      },
      {});
}

bool BaseChest::Open() {
  if (!_config || !_chestService) return false;
  // Readiness is asked again because time may pass between the click and the end of the ad, and
  // Open does not rely on the button's state.
  if (Remaining() != TimeSpan::zero()) {
    Engine::Log::Info("BaseChest: chest " + _config->Id + " is not ready; it stays closed");
    return false;
  }
  ORBEX::AnalyticsManager::Log("Open_chest", AdsBefoeOpen ? "chest_ads" : "chest_free");
  const Infrastructure::Configs::ChestDrop* drop = _chestService->OpenChest(_config.get());
  // No drop still counts as opened: the result is true, but the labels stay visible and no popup
  // appears.
  if (!drop) return true;
  Engine::Log::Info("Chest drop " + (drop->ItemConfig ? drop->ItemConfig->Id : std::string()) + " " +
                    std::to_string(drop->Count));
  if (chestNameText) chestNameText->GetGameObject()->SetActive(false);
  if (chestTimerText) chestTimerText->GetGameObject()->SetActive(false);
  if (chestDropShower) {
    // The drop is set before Show so that the popup already has its content when it appears.
    chestDropShower->SetDrop(*drop);
    chestDropShower->Show(kShowSeconds);
  }
  return true;
}

void BaseChest::ShowLabels() {
  if (chestNameText) chestNameText->GetGameObject()->SetActive(true);
  if (chestTimerText) chestTimerText->GetGameObject()->SetActive(true);
}

}  // namespace Game::Scripts::Chest
