/*
 * Drives the look of one calendar day from two flags, claimed and claimable. Initialize binds the
 * day's data and number and subscribes the label to language loads; SetGetted and SetToCanGet then
 * switch the lock, light and claimed mark. SetGetted also clears the claimable flag, so a day that
 * is being reopened needs SetGetted(false) before SetToCanGet(true).
 */
#include "game/progression/DailyRewardItem.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::Menu::DailyReward {

using ORBEX::LocalizationManager;

const bool DailyRewardItem::registered = Engine::TypeBuilder<DailyRewardItem>("DailyRewardItem")
                                             .Base<Engine::Behaviour>()
                                             .Field("dayText", &DailyRewardItem::dayText)
                                             .Field("dayTextKey", &DailyRewardItem::dayTextKey)
                                             .Field("rewardResourcesCountText",
                                                    &DailyRewardItem::rewardResourcesCountText)
                                             .Field("lockObject", &DailyRewardItem::lockObject)
                                             .Field("applyObject", &DailyRewardItem::applyObject)
                                             .Field("lightObject", &DailyRewardItem::lightObject)
                                             .Field("compositeTweenObject", &DailyRewardItem::compositeTweenObject)
                                             .Field("getParticle", &DailyRewardItem::getParticle)
                                             .Done();

void DailyRewardItem::Initialize(std::shared_ptr<DailyRewardItemDataSO> data, int dayCount) {
  _data = std::move(data);
  _dayCount = dayCount;
  RefreshDayText(ORBEX::Languages::Language::None);
  // The flag keeps a repeated Initialize from subscribing twice, and tells the destructor whether
  // there is a subscription to remove.
  if (!_listening) {
    LocalizationManager::OnLanguageLoaded().Add({this, &DailyRewardItem::RefreshDayText});
    _listening = true;
  }
  if (rewardResourcesCountText && _data) rewardResourcesCountText->SetText(std::to_string(_data->resourceCount));
}

DailyRewardItem::~DailyRewardItem() {
  if (_listening) LocalizationManager::OnLanguageLoaded().Remove({this, &DailyRewardItem::RefreshDayText});
}

// The language argument is ignored and the day word is looked up afresh, which is why Initialize
// can pass None.
void DailyRewardItem::RefreshDayText(ORBEX::Languages::Language) {
  if (dayText) dayText->SetText(LocalizationManager::GetString(dayTextKey, "Day") + " " + std::to_string(_dayCount));
}

void DailyRewardItem::SetGetted(bool value) {
  IsGetted = value;
  _canGet = false;
  if (lightObject) lightObject->SetActive(!value);
  if (lockObject) lockObject->SetActive(!value);
  if (applyObject) applyObject->SetActive(value);
  // The burst and the end of the attention animation belong to a claimed day only, so a reset to
  // unclaimed stops here.
  if (!value) return;
  if (getParticle) getParticle->Play();
  if (compositeTweenObject) compositeTweenObject->Stop(true);
}

// IsGetted is left alone, so CanGet() stays false for a claimed day even after a call with true.
void DailyRewardItem::SetToCanGet(bool value) {
  _canGet = value;
  if (lightObject) lightObject->SetActive(true);
  if (lockObject) lockObject->SetActive(!value);
  // The endless loop starts only on an active object. A day made claimable while its panel is
  // hidden gets no animation until a later call finds it active.
  if (value && compositeTweenObject && GetGameObject()->ActiveInHierarchy())
    compositeTweenObject->Play().SetLoops(-1, Engine::LoopType::Restart);
}

}  // namespace Game::Scripts::Menu::DailyReward
