/*
 * Runs the claim flow of a reward calendar from the set-up of its items to the payout. Initialize
 * fills the items and binds the claim button, and OpenDailyItemToCanGet then picks the item that
 * the button will claim. A click goes through GetCurrentDailyReward, which tells the listeners
 * first and hands the item to GetDailyReward for payment afterwards. The chosen item is the state
 * shared between opening and claiming, so a click before any day was opened does nothing.
 */
#include "game/progression/DailyRewardPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/LocalizationManager.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::Menu::DailyReward {

// GetCurrentDailyReward is not registered because Initialize binds it in code. The strings are
// separate from the C++ identifiers, so renaming a member leaves its registered name as it was.
const bool DailyRewardPanel::registered = Engine::TypeBuilder<DailyRewardPanel>("DailyRewardPanel")
                                              .Base<Engine::Behaviour>()
                                              .Field("dailyRewardItems", &DailyRewardPanel::dailyRewardItems)
                                              .Field("dailyRewardItemDatas", &DailyRewardPanel::dailyRewardItemDatas)
                                              .Field("nextRewardTimeText", &DailyRewardPanel::nextRewardTimeText)
                                              .Field("nextRewardTimeTextKey", &DailyRewardPanel::nextRewardTimeTextKey)
                                              .Field("nextRewardTimeObject", &DailyRewardPanel::nextRewardTimeObject)
                                              .Field("getRewardButton", &DailyRewardPanel::getRewardButton)
                                              .Method("Close", &DailyRewardPanel::Close)
                                              .Done();

DailyRewardItem* DailyRewardPanel::Item(int index) const {
  // Day 0 reaches this as index -1 and gets null like an index past the end, so callers test the
  // pointer instead of the range.
  if (index < 0 || index >= ItemCount()) return nullptr;
  return dailyRewardItems[static_cast<std::size_t>(index)].Get();
}

void DailyRewardPanel::Initialize(int lastGetedDayIndex) {
  for (int i = 0; i < ItemCount(); ++i) {
    DailyRewardItem* item = Item(i);
    if (!item) continue;
    const std::size_t at = static_cast<std::size_t>(i);
    // The data list may be shorter than the item list; an item beyond its end gets null data but
    // still its day number, counted from 1.
    item->Initialize(at < dailyRewardItemDatas.size() ? dailyRewardItemDatas[at] : nullptr, i + 1);
    // With lastGetedDayIndex 2, indexes 0 and 1 (days 1 and 2) are marked; with 0, none is.
    if (i <= lastGetedDayIndex - 1) item->SetGetted(true);
  }
  // A second Initialize must not add the listener again, or one click would run the claim twice.
  if (getRewardButton && !_bound) {
    getRewardButton->OnClick().Add({this, &DailyRewardPanel::GetCurrentDailyReward});
    _bound = true;
  }
}

void DailyRewardPanel::OnDestroy() {
  // The listener holds a raw pointer to this panel, so it has to go before the panel does.
  if (getRewardButton && _bound) getRewardButton->OnClick().Remove({this, &DailyRewardPanel::GetCurrentDailyReward});
}

void DailyRewardPanel::OpenDailyItemToCanGet(int dayIndex) {
  DailyRewardItem* item = Item(dayIndex - 1);
  if (!item) {
    Engine::Log::Error("DailyRewardPanel: there is no day " + std::to_string(dayIndex) + " of " +
                       std::to_string(ItemCount()));
    return;
  }
  _currentToGetDailyRewardItem = item;
  if (nextRewardTimeObject) nextRewardTimeObject->SetActive(false);
  item->SetToCanGet(true);
  if (getRewardButton) getRewardButton->GetGameObject()->SetActive(true);
}

// The listeners record the claim (and flush it) before the reward is paid: a kill in between
// costs one reward at worst and never pays the same day twice.
void DailyRewardPanel::GetCurrentDailyReward() {
  // A listener may open another day and replace the member; the local copy keeps the payment on
  // the day that was clicked.
  Engine::Ref<DailyRewardItem> item = _currentToGetDailyRewardItem;
  if (!item || !item->CanGet()) return;
  // Hiding comes before the listeners run, so a listener that opens a new day can show the button
  // again without this line undoing it.
  if (getRewardButton) getRewardButton->GetGameObject()->SetActive(false);
  _onGeted.Invoke();
  if (item) GetDailyReward(*item);
}

void DailyRewardPanel::GetDailyReward(DailyRewardItem& item) {
  item.SetGetted(true);
  const auto& data = item.DailyRewardItemData();
  // An item without data is still marked as claimed but pays nothing.
  if (!data) return;
  GameResources::ResourceSystem::GetResource(data->resourceType)->Add(data->resourceCount);
}

// Clears both marks on each filled slot; the button, the countdown object and the chosen item stay
// as they are.
void DailyRewardPanel::ResetAllDailyItems() {
  for (int i = 0; i < ItemCount(); ++i) {
    if (DailyRewardItem* item = Item(i)) {
      item->SetGetted(false);
      item->SetToCanGet(false);
    }
  }
}

void DailyRewardPanel::ShowNextToCanGetRewardText() {
  if (nextRewardTimeObject) nextRewardTimeObject->SetActive(true);
}

std::string DailyRewardPanel::CountdownText(float seconds) {
  // Negative time counts as zero and fractions are dropped: 3725.9 becomes 3725, which prints as
  // 01:02:05.
  const long long whole = static_cast<long long>(std::floor(std::max(seconds, 0.0f)));
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
  return text;
}

void DailyRewardPanel::UpdateNextDailyItemToCanGetReward(float seconds) {
  // While the panel is hidden, for instance after Close, the text is left stale until the next
  // call with the panel active.
  if (!GetGameObject()->ActiveInHierarchy() || !nextRewardTimeText) return;
  nextRewardTimeText->SetText(ORBEX::LocalizationManager::GetString(nextRewardTimeTextKey, "Next reward in") + ": " +
                              CountdownText(seconds));
}

bool DailyRewardPanel::CanGetDailyReward() const {
  for (int i = 0; i < ItemCount(); ++i)
    if (DailyRewardItem* item = Item(i); item && item->CanGet()) return true;
  return false;
}

// The calendar hid the small banner when it opened; closing it brings the banner back.
void DailyRewardPanel::Close() {
  GetGameObject()->SetActive(false);
  ORBEX::AdsManager::ShowSmallBanner();
}

}  // namespace Game::Scripts::Menu::DailyReward
