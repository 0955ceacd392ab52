#pragma once
// DailyRewardPanel: the calendar, one item per day in day order with what each pays. One day
// at a time is claimable through the claim button, which hides after each claim; while the
// next day waits, the panel shows the time left as "<prefix>: HH:MM:SS".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewardItem.h"
#include "game/progression/DailyRewardItemDataSO.h"

namespace Game::Scripts::Menu::DailyReward {

class DailyRewardPanel final : public Engine::Behaviour {
 public:
  // Days 1 .. lastGetedDayIndex are marked claimed.
  void Initialize(int lastGetedDayIndex);
  // dayIndex counts from 1.
  void OpenDailyItemToCanGet(int dayIndex);
  void GetCurrentDailyReward();
  static void GetDailyReward(DailyRewardItem& item);
  void ResetAllDailyItems();
  void ShowNextToCanGetRewardText();
  void UpdateNextDailyItemToCanGetReward(float seconds);
  // The player closes the calendar.
  void Close();

  // "HH:MM:SS" of whole seconds; more than 99 hours print in full.
  static std::string CountdownText(float seconds);

  int ItemCount() const { return static_cast<int>(dailyRewardItems.size()); }
  bool CanGetDailyReward() const;
  DailyRewardItem* Item(int index) const;
  Engine::UI::Text* NextRewardTimeText() const { return nextRewardTimeText.Get(); }
  Engine::UI::Button* GetRewardButton() const { return getRewardButton.Get(); }
  Engine::Event<>& OnGetedCurrentDailyReward() { return _onGeted; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<DailyRewardItem>> dailyRewardItems;
  std::vector<std::shared_ptr<DailyRewardItemDataSO>> dailyRewardItemDatas;
  Engine::Ref<Engine::UI::Text> nextRewardTimeText;
  std::string nextRewardTimeTextKey;
  Engine::Ref<Engine::GameObject> nextRewardTimeObject;
  Engine::Ref<Engine::UI::Button> getRewardButton;
  Engine::Ref<DailyRewardItem> _currentToGetDailyRewardItem;
  Engine::Event<> _onGeted;
  bool _bound = false;
};

}  // namespace Game::Scripts::Menu::DailyReward
