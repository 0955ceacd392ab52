#pragma once
// DailyRewardItem: one day of the daily-reward calendar: locked, claimable (lit, with its
// attention animation looping) or claimed (marked, with a burst of particles). Its label reads
// the localized day word and the day number, refreshed when a language loads.
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Languages.h"
#include "framework/game/TweenEffects/CompositeTweenObject.h"
#include "game/progression/DailyRewardItemDataSO.h"

namespace Game::Scripts::Menu::DailyReward {

class DailyRewardItem final : public Engine::Behaviour {
 public:
  // A day of a calendar that was never shown never runs OnDestroy, so the language listener
  // goes with the object itself.
  ~DailyRewardItem() override;
  void Initialize(std::shared_ptr<DailyRewardItemDataSO> data, int dayCount);
  void SetGetted(bool value);
  void SetToCanGet(bool value);
  bool CanGet() const { return _canGet && !IsGetted; }
  bool Getted() const { return IsGetted; }
  const std::shared_ptr<DailyRewardItemDataSO>& DailyRewardItemData() const { return _data; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  void RefreshDayText(ORBEX::Languages::Language);

  Engine::Ref<Engine::UI::Text> dayText;
  std::string dayTextKey;
  Engine::Ref<Engine::UI::Text> rewardResourcesCountText;
  Engine::Ref<Engine::GameObject> lockObject;
  Engine::Ref<Engine::GameObject> applyObject;
  Engine::Ref<Engine::GameObject> lightObject;
  Engine::Ref<Additions::TweenEffects::CompositeTweenObject> compositeTweenObject;
  Engine::Ref<Engine::ParticleSystem> getParticle;
  int _dayCount = 0;
  std::shared_ptr<DailyRewardItemDataSO> _data;
  bool _canGet = false;
  bool IsGetted = false;
  bool _listening = false;
};

}  // namespace Game::Scripts::Menu::DailyReward
