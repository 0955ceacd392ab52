/*
 * Shows the rewards of a finished level, pays the free ones on opening and offers further ones for
 * a rewarded ad. SetRewardsInfo has to come before Open, which pays out the list stored there. The
 * ad's result comes back through OnCompleteGetReward, which pays the second list, or
 * OnFailGetReward, which frees the button again. One tween handle serves both buttons, so the
 * pulse moves from the ad button to the home button once the ad is done.
 */
#include "game/shell/Windows/FinishLevelWindow.h"

#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "framework/game/TweenHandleExtensions.h"
#include "game/shell/Currency/Resource.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/Currency/TextResourceView.h"

namespace Game::Scripts::Windows::Implementations {

using GameResources::ResourceViewInfo;

const bool FinishLevelWindow::registered = Engine::TypeBuilder<FinishLevelWindow>("FinishLevelWindow")
                                               .Base<Engine::Behaviour>()
                                               .Field("rewardInfoText", &FinishLevelWindow::rewardInfoText)
                                               .Field("rewardAdsInfoText", &FinishLevelWindow::rewardAdsInfoText)
                                               .Field("homeButton", &FinishLevelWindow::homeButton)
                                               .Field("adsRewardButton", &FinishLevelWindow::adsRewardButton)
                                               .Field("winSound", &FinishLevelWindow::winSound)
                                               .Done() &&
                                           Engine::InjectionRegistry::Register(&FinishLevelWindow::Construct);

void FinishLevelWindow::Start() {
  if (homeButton) homeButton->OnClick().Add({this, &FinishLevelWindow::BackToMenu});
  if (adsRewardButton) adsRewardButton->OnClick().Add({this, &FinishLevelWindow::ClaimAdsReward});
}

void FinishLevelWindow::OnDestroy() {
  // The buttons are objects of their own and may already be gone, so each is checked first. A
  // listener left on a surviving button would call into a destroyed window.
  if (auto* button = homeButton.Get()) button->OnClick().RemoveTarget(this);
  if (auto* button = adsRewardButton.Get()) button->OnClick().RemoveTarget(this);
  TweenHandleExtensions::KillIfValid(_pulsingTween);
}

std::string FinishLevelWindow::RewardsText(const Rewards& rewards) {
  std::string text;
  for (const ResourceViewInfo& reward : rewards)
    text += GameResources::TextResourceView::GetText(reward.resourceCount, reward.resourceType);
  return text;
}

void FinishLevelWindow::SetRewardsInfo(Rewards freeRewards, Rewards adsRewards) {
  // Both lists are replaced as a whole and nothing is paid yet: the free list waits for Open, the
  // other for a completed ad.
  _freeRewards = std::move(freeRewards);
  _adsReward = std::move(adsRewards);
  if (rewardInfoText) rewardInfoText->SetText(RewardsText(_freeRewards));
  if (rewardAdsInfoText) rewardAdsInfoText->SetText(RewardsText(_adsReward));
}

void FinishLevelWindow::Open() {
  GetGameObject()->SetActive(true);
  Pulse(adsRewardButton.Get());
  if (winSound) ORBEX::AudioController::PlaySound(winSound, ORBEX::StreamGroup::FX, 1);
  ORBEX::AdsManager::HideSmallBanner();
  // Paid on opening and not on a press, so leaving by the home button loses nothing. Each call of
  // Open pays the list.
  ClaimReward(_freeRewards);
}

void FinishLevelWindow::Close() { GetGameObject()->SetActive(false); }

void FinishLevelWindow::Pulse(Engine::UI::Button* button) {
  // Rewinding before the kill returns the previous button to its starting look; a plain kill would
  // leave it stuck in mid-pulse.
  TweenHandleExtensions::RewindAndKillIfValid(_pulsingTween);
  if (button) _pulsingTween = _pulsingButton.Apply(button->GetTransform());
}

// The button stays off while its ad runs: a second press would hang a second payout on the
// same ad.
void FinishLevelWindow::ClaimAdsReward() {
  if (adsRewardButton) adsRewardButton->SetInteractable(false);
  ORBEX::AdsManager::ShowRewardedAd({this, &FinishLevelWindow::OnCompleteGetReward},
                                    {this, &FinishLevelWindow::OnFailGetReward});
}

void FinishLevelWindow::OnCompleteGetReward() {
  // The text gives the sum of both lists, while the payment below covers the ad list alone,
  // because the free list was paid in Open.
  if (rewardInfoText) rewardInfoText->SetText(RewardsText(GetCombinedRewards()));
  Pulse(homeButton.Get());
  if (adsRewardButton) adsRewardButton->SetInteractable(false);
  ClaimReward(_adsReward);
}

void FinishLevelWindow::OnFailGetReward() {
  // The failed ad paid nothing, so the player may try again; after a completed one the button
  // stays off.
  if (adsRewardButton) adsRewardButton->SetInteractable(true);
}

void FinishLevelWindow::ClaimReward(const Rewards& rewards) {
  // An entry whose type yields no resource is passed over, and the rest of the list is still paid.
  for (const ResourceViewInfo& reward : rewards)
    if (auto resource = GameResources::ResourceSystem::GetResource(reward.resourceType))
      resource->Add(reward.resourceCount);
}

FinishLevelWindow::Rewards FinishLevelWindow::GetCombinedRewards() const {
  Rewards combined;
  // Merges entries by type, in order of first appearance: 100 coins in the free list and 200 coins
  // with 5 diamonds in the ad list give 300 coins, then 5 diamonds. The stored lists stay
  // unchanged, as the sums are made in copies.
  auto add = [&combined](const ResourceViewInfo& reward) {
    for (ResourceViewInfo& entry : combined)
      if (entry.resourceType == reward.resourceType) {
        entry.resourceCount += reward.resourceCount;
        return;
      }
    combined.push_back(reward);
  };
  for (const ResourceViewInfo& reward : _freeRewards) add(reward);
  for (const ResourceViewInfo& reward : _adsReward) add(reward);
  return combined;
}

void FinishLevelWindow::BackToMenu() {
  _mainMenu.SwitchToMainMenu("FinishLevelWindow");
  Close();
}

}  // namespace Game::Scripts::Windows::Implementations
