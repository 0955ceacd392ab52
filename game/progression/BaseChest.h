#pragma once
// BaseChest: a chest in the level. Above it its name and either "Ready!" ("Ads Ready!" when it
// asks for a rewarded ad first) with the open button, or the time left of its cooldown. A
// click opens it (after a completed rewarded ad when AdsBefoeOpen): the chest service pays the
// drop, and the chest shows it in its popup while the labels hide.
//
// Opening tests readiness again: two clicks, or two ad successes, before the button hides
// would otherwise open the chest twice.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/TimeSpan.h"
#include "game/gameplay/InteractionButton.h"
#include "game/progression/ChestConfig.h"
#include "game/progression/ChestDropShower.h"
#include "game/progression/IChestService.h"

namespace Engine {
class DiContainer;
}

namespace Game::Scripts::Chest {

class BaseChest final : public Engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.4f;
  static constexpr const char* kReadyKey = "chest_ready";
  static constexpr const char* kAdsReadyKey = "chest_ads_ready";

  void Construct(std::shared_ptr<Infrastructure::IChestService> chestService);
  void Initialize(std::shared_ptr<Infrastructure::Configs::ChestConfig> config);
  // The button's handler: the click sound, then the ad or the opening.
  void OnClick();
  // Opens the chest when it is ready; false (and nothing paid) when it is not.
  bool Open();

  // "MM:SS" of the time left, "HH:MM:SS" from an hour up (whole seconds, rounded down).
  static std::string CooldownText(Infrastructure::RootComposition::TimeSpan remaining);

  void SetUp(Engine::UI::Text* nameText, Engine::UI::Text* timerText, Engine::GameObject* openButton, bool adsFirst) {
    chestNameText = nameText;
    chestTimerText = timerText;
    button = openButton;
    AdsBefoeOpen = adsFirst;
  }
  Engine::UI::Text* TimerText() const { return chestTimerText.Get(); }
  Engine::UI::Text* NameText() const { return chestNameText.Get(); }
  Engine::GameObject* OpenButton() const { return button.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnDestroy() override;

 private:
  void Inject(Engine::DiContainer& container);
  Infrastructure::RootComposition::TimeSpan Remaining() const;
  void ShowLabels();

  Engine::Ref<Engine::UI::Text> chestNameText;
  Engine::Ref<Engine::UI::Text> chestTimerText;
  Engine::Ref<Engine::Transform> chest;
  Engine::Ref<UI::InteractionButton> interactionButton;
  Engine::Ref<Engine::GameObject> button;
  Engine::Ref<ChestDropShower> chestDropShower;
  bool AdsBefoeOpen = false;
  std::shared_ptr<Infrastructure::IChestService> _chestService;
  std::shared_ptr<Infrastructure::Configs::ChestConfig> _config;
};

}  // namespace Game::Scripts::Chest
