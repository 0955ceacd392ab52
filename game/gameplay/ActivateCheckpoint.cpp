/*
 * Turns a press on one of three buttons into a checkpoint change. The free button saves at once,
 * the ad button when the reward callback runs, and the price button when the billing's success
 * event arrives; all three end in SaveCheckpoint. That hands number and position to the checkpoint
 * service, whose change event makes subscribed save points on lower floors hide their buttons.
 * Start binds the buttons, while the service and billing handlers come and go with enabling, and
 * fields may be replaced only after the old handlers are removed.
 */
#include "game/gameplay/ActivateCheckpoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AnalyticsManager.h"
#include "game/gameplay/ICheckpointService.h"

namespace Game::Scripts::Checkpoints {

const bool ActivateCheckpoint::registered = [] {
  Engine::InjectionRegistry::Register(&ActivateCheckpoint::Inject);
  return Engine::TypeBuilder<ActivateCheckpoint>("ActivateCheckpoint")
      .Base<Engine::Behaviour>()
      .Field("_id", &ActivateCheckpoint::_id)
      .Field("_spawnPosition", &ActivateCheckpoint::_spawnPosition)
      .Field("interactionAdsButton", &ActivateCheckpoint::interactionAdsButton)
      .Field("interactionShopButton", &ActivateCheckpoint::interactionShopButton)
      .Field("interactionButton", &ActivateCheckpoint::interactionButton)
      .Field("resourceBilling", &ActivateCheckpoint::resourceBilling)
      .Done();
}();

void ActivateCheckpoint::Inject(Engine::DiContainer& container) {
  std::shared_ptr<Infrastructure::ICheckpointService> checkpoints;
  container.TryResolve(checkpoints);
  Construct(std::move(checkpoints));
}

// Handlers come off while the old service is still held, since after the move there would be
// nothing left to remove them from. Before Start nothing is subscribed here, because Start does
// it.
void ActivateCheckpoint::Construct(std::shared_ptr<Infrastructure::ICheckpointService> checkpointService) {
  Unsubscribe();
  _checkpointService = std::move(checkpointService);
  if (_started && IsActiveAndEnabled()) Subscribe();
}

void ActivateCheckpoint::SetUp(int id, Engine::Transform* spawnPosition, Engine::UI::Button* adsButton,
                               Engine::UI::Button* shopButton, Engine::UI::Button* freeButton,
                               GameResources::ResourceBilling* billing) {
  Unsubscribe();
  UnbindButtons();
  _id = id;
  _spawnPosition = spawnPosition;
  interactionAdsButton = adsButton;
  interactionShopButton = shopButton;
  interactionButton = freeButton;
  resourceBilling = billing;
  if (_started) BindButtons();
  if (_started && IsActiveAndEnabled()) Subscribe();
}

void ActivateCheckpoint::Start() {
  _started = true;
  BindButtons();
  Subscribe();
}

void ActivateCheckpoint::OnEnable() {
  // An enable that comes before Start is passed over, and Start then subscribes; later ones
  // restore what OnDisable removed.
  if (_started) Subscribe();
}

void ActivateCheckpoint::OnDisable() { Unsubscribe(); }

void ActivateCheckpoint::OnDestroy() {
  Unsubscribe();
  UnbindButtons();
}

// Unlike Subscribe this has no guard against a second call, which could make one click run its
// handler twice, so a rebind has to follow UnbindButtons.
void ActivateCheckpoint::BindButtons() {
  if (interactionAdsButton) interactionAdsButton->OnClick().Add({this, &ActivateCheckpoint::AdsButtonClick});
  if (interactionShopButton) interactionShopButton->OnClick().Add({this, &ActivateCheckpoint::ShopButtonClick});
  if (interactionButton) interactionButton->OnClick().Add({this, &ActivateCheckpoint::DefaultButtonClick});
}

void ActivateCheckpoint::UnbindButtons() {
  if (interactionAdsButton) interactionAdsButton->OnClick().Remove({this, &ActivateCheckpoint::AdsButtonClick});
  if (interactionShopButton) interactionShopButton->OnClick().Remove({this, &ActivateCheckpoint::ShopButtonClick});
  if (interactionButton) interactionButton->OnClick().Remove({this, &ActivateCheckpoint::DefaultButtonClick});
}

void ActivateCheckpoint::Subscribe() {
  if (_subscribed) return;
  // Set even when the service or billing is missing; a later Construct or SetUp clears the flag
  // and subscribes again.
  _subscribed = true;
  if (_checkpointService) _checkpointService->AddOnChangeCheckpoint({this, &ActivateCheckpoint::UpdateActivation});
  if (resourceBilling) resourceBilling->OnPurchaseSucceeded().Add({this, &ActivateCheckpoint::SaveCheckpoint});
}

void ActivateCheckpoint::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_checkpointService) _checkpointService->RemoveOnChangeCheckpoint({this, &ActivateCheckpoint::UpdateActivation});
  if (resourceBilling) resourceBilling->OnPurchaseSucceeded().Remove({this, &ActivateCheckpoint::SaveCheckpoint});
}

void ActivateCheckpoint::AdsButtonClick() {
  isAdsCheckpoint = true;
  isSavable = false;
  // An ad closed before its reward saves nothing; a save point gone with its level by the
  // time the reward comes saves nothing either.
  Engine::Ref<ActivateCheckpoint> self(this);
  ORBEX::AdsManager::ShowRewardedAd(
      [self] {
        if (self) self->SaveCheckpoint();
      },
      {});
}

void ActivateCheckpoint::ShopButtonClick() {
  isSavable = false;
  // A price the player can't pay ends here before isAdsCheckpoint is touched: with 49 coins
  // against a price of 50 nothing is bought or saved.
  if (!resourceBilling || !resourceBilling->IsCanConsume()) return;
  isAdsCheckpoint = false;
  // The success event saves: it was subscribed once when the save point was enabled.
  resourceBilling->Buy();
}

void ActivateCheckpoint::DefaultButtonClick() {
  isSavable = false;
  SaveCheckpoint();
}

void ActivateCheckpoint::SaveCheckpoint() {
  if (!_checkpointService) {
    Engine::Log::Error("ActivateCheckpoint " + GetGameObject()->Name() + ": no checkpoint service, nothing saved");
    return;
  }
  Engine::Vector3 position = _spawnPosition ? _spawnPosition->Position() : GetTransform()->Position();
  // isSavable is false on every path through this class, so the service is asked for a change that
  // is not to be stored yet.
  _checkpointService->ChangeCheckpoint(_id, position, isSavable);
  ORBEX::AnalyticsManager::Log("Save_Checkpoint",
                               (isAdsCheckpoint ? "ADS_floor_" : "Diamonds_floor_") + std::to_string(_id));
  // Needed for this floor's own buttons, as UpdateActivation hides just the floors with a lower
  // number.
  HideUI();
}

void ActivateCheckpoint::HideUI() {
  for (auto* button : {interactionAdsButton.Get(), interactionShopButton.Get(), interactionButton.Get()})
    if (button) button->GetGameObject()->SetActive(false);
}

bool ActivateCheckpoint::IsOffered() const {
  for (auto* button : {interactionAdsButton.Get(), interactionShopButton.Get(), interactionButton.Get()})
    if (button && button->GetGameObject()->ActiveSelf()) return true;
  return false;
}

void ActivateCheckpoint::UpdateActivation() {
  // The comparison is strict: a change to 3 hides floors 1 and 2 but leaves 3 to its own save.
  // Nothing in this class shows the buttons again.
  if (_checkpointService && _id < _checkpointService->GetCurrentCheckpoint()) HideUI();
}

}  // namespace Game::Scripts::Checkpoints
