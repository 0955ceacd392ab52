#pragma once
// FinishLevelWindow: the window at the finish. Each opening pays the free rewards; a rewarded
// ad pays the ad rewards on top, once: the ad button is disabled while its ad runs, so a
// second press cannot attach a second payout to the same ad, and comes back only if the ad
// failed. Home goes back to the main menu.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/game/TweenEffects/Pulsing.h"
#include "game/shell/Currency/ResourceViewInfo.h"
#include "game/shell/Windows/IWindow.h"
#include "game/shell/Windows/MainMenuSwitch.h"

namespace Game::Scripts::Windows::Implementations {

class FinishLevelWindow : public Engine::Behaviour, public IWindow<std::type_index> {
 public:
  using Rewards = std::vector<GameResources::ResourceViewInfo>;

  std::type_index Identifier() const override { return typeid(FinishLevelWindow); }
  // Shows, pulses the ad button, plays the win sound and pays the free rewards.
  void Open() override;
  void Close() override;

  void SetRewardsInfo(Rewards freeRewards, Rewards adsRewards);
  void ClaimAdsReward();
  void BackToMenu();
  // The free rewards then the ad rewards, one entry per currency in the order each first
  // appears, its amounts summed.
  Rewards GetCombinedRewards() const;
  // The rewards as the texts show them: each amount with its currency's icon, one after another.
  static std::string RewardsText(const Rewards& rewards);

  Engine::UI::Text* RewardInfoText() const { return rewardInfoText.Get(); }
  Engine::UI::Text* RewardAdsInfoText() const { return rewardAdsInfoText.Get(); }
  Engine::UI::Button* HomeButton() const { return homeButton.Get(); }
  Engine::UI::Button* AdsRewardButton() const { return adsRewardButton.Get(); }
  const Engine::Tween& PulsingTween() const { return _pulsingTween; }

  void Construct(Engine::DiContainer& container) { _mainMenu.Construct(container); }

  // What the scene file sets, for a window put together in code.
  void SetUp(Engine::UI::Text* rewardText, Engine::UI::Text* adsRewardText, Engine::UI::Button* home,
             Engine::UI::Button* adsReward) {
    rewardInfoText = rewardText;
    rewardAdsInfoText = adsRewardText;
    homeButton = home;
    adsRewardButton = adsReward;
  }
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  MainMenuSwitch _mainMenu;
  void OnCompleteGetReward();
  void OnFailGetReward();
  static void ClaimReward(const Rewards& rewards);
  void Pulse(Engine::UI::Button* button);

  Engine::Ref<Engine::UI::Text> rewardInfoText;
  Engine::Ref<Engine::UI::Text> rewardAdsInfoText;
  Engine::Ref<Engine::UI::Button> homeButton;
  Engine::Ref<Engine::UI::Button> adsRewardButton;
  Engine::AudioClipPtr winSound;
  Rewards _freeRewards;
  Rewards _adsReward;
  Additions::TweenEffects::PulsingEffect::Pulsing _pulsingButton;
  Engine::Tween _pulsingTween;
};

}  // namespace Game::Scripts::Windows::Implementations
