#pragma once
// DailyRewardManager: the menu's daily-reward calendar. The days claimed in the current cycle
// ("LastGetedReward") and the start of the 24-hour countdown after a claim live in the
// preference store; when the countdown ends the next day becomes claimable, and after the last
// day the cycle starts again at day 1. The calendar first opens right after the player has
// chosen a name ("FirstTimeOpened" marks that it has).
//
// Within one run the first menu shows the panel only when a day is claimable; the second shows
// it anyway; later ones only when a day is claimable.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/IChooseNameService.h"
#include "game/progression/DailyRewardPanel.h"
#include "game/progression/DayTimeTimer.h"

namespace Engine {
class DiContainer;
}

namespace Game::Scripts::Menu::DailyReward {

class DailyRewardManager final : public Engine::Behaviour {
 public:
  static constexpr const char* DailyRewardPrefsKey = "DailyReward";
  static constexpr const char* LastGetRewardPrefsKey = "LastGetedReward";
  static constexpr const char* FirstTimeOpened = "FirstTimeOpened";
  static constexpr float kFirstOpenDelay = 0.2f;

  void Construct(std::shared_ptr<Infrastructure::IChooseNameService> chooseNameService);
  void Init();
  void OpenNextDailyReward();
  void FirstOpenPanel(const std::string& name);
  void CompleteGetCurrentDailyReward();

  DailyRewardPanel* Panel() const { return dailyRewardPanel.Get(); }
  TimerModule::DayTimeTimer* Timer() const { return _dayTimeTimer.get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Inject(Engine::DiContainer& container);
  void ShowPanel();
  void OnTimeUpdate(float seconds);
  Engine::Routine OpenAfterDelay();

  Engine::Ref<DailyRewardPanel> dailyRewardPanel;
  std::unique_ptr<TimerModule::DayTimeTimer> _dayTimeTimer;
  std::shared_ptr<Infrastructure::IChooseNameService> _chooseNameService;
  bool _listeningForName = false;
};

}  // namespace Game::Scripts::Menu::DailyReward
