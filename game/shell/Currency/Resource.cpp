/*
 * Keeps one currency's amount in memory and in the preference store. SetCount and Add both end in
 * ChangeCountValue, which bounds the value, renews the stamp, saves, and only then tells the
 * listeners. Loading fills in just the keys that exist, so the constructor's first amount survives
 * on a fresh store.
 */
#include "game/shell/Currency/Resource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/AnalyticsManager.h"

namespace GameResources {

using Engine::PlayerPrefs;

namespace {

std::string TypeName(ResourceType type) { return Engine::EnumNames<ResourceType>::Name(type); }

}  // namespace

// The first amount is set before loading, so a stored count replaces it; saving afterwards makes
// all three keys exist from then on.
Resource::Resource(int count, ResourceType resourceType) : _resourceType(resourceType), _count(count) {
  LoadCountFromPrefs();
  SaveCountToPrefs();
}

std::string Resource::CountKey() const { return RESOURCE_COUNT_KEY + TypeName(_resourceType); }
std::string Resource::PrevCountKey() const { return RESOURCE_PREV_COUNT_KEY + TypeName(_resourceType); }
std::string Resource::GuidKey() const { return GUID_PREV_KEY + TypeName(_resourceType); }

// Counts are kept within 0 .. INT_MAX: a wrapped sum would turn a large reward into a debt.
int Resource::Bounded(std::int64_t value, const std::string& key) {
  if (value < 0) {
    Engine::Log::Warning("Resource: a negative amount (" + std::to_string(value) + ") for " + key + " is taken as 0");
    return 0;
  }
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void Resource::Add(int amount) {
  // The sum is taken in 64 bits because an int could overflow: 2147483647 + 1 is clamped back to
  // 2147483647. Since the clamp also covers the lower end, Add(-150) on 100 gives 0 without the
  // warning that SetCount(-50) logs.
  const std::int64_t sum = static_cast<std::int64_t>(_count) + amount;
  ChangeCountValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

bool Resource::IsCanConsume(int price) const { return price >= 0 && _count >= price; }

void Resource::ChangeCountValue(int value) {
  // The old amount must be copied before _count is overwritten, as it is both saved and passed to
  // the listeners.
  _prevCount = _count;
  _count = Bounded(value, CountKey());
  _guid = Engine::Uuid::New();
  SaveCountToPrefs();
  _onCountUpdate.Invoke(_prevCount, _count);
}

void Resource::LoadCountFromPrefs() {
  if (PlayerPrefs::HasKey(CountKey())) _count = Bounded(PlayerPrefs::GetInt(CountKey()), CountKey());
  if (PlayerPrefs::HasKey(PrevCountKey())) _prevCount = Bounded(PlayerPrefs::GetInt(PrevCountKey()), PrevCountKey());
  if (PlayerPrefs::HasKey(GuidKey())) {
    const std::string text = PlayerPrefs::GetString(GuidKey());
    // The stamp only marks changes; an unreadable one is replaced at the next change.
    if (!Engine::Uuid::TryParse(text, _guid))
      Engine::Log::Warning("Resource " + TypeName(_resourceType) + ": the stored change stamp '" + text + "' under " +
                           GuidKey() + " is unreadable; it is kept empty until the next change");
  }
}

void Resource::SaveCountToPrefs() {
  PlayerPrefs::SetInt(CountKey(), _count);
  PlayerPrefs::SetInt(PrevCountKey(), _prevCount);
  PlayerPrefs::SetString(GuidKey(), Guid());
  PlayerPrefs::Save();
}

void Resource::SendAnalytics(int count, ResourceType type) {
  ORBEX::AnalyticsManager::Log(TypeName(type), "count_" + std::to_string(count));
  static constexpr std::array kCoinMilestones = {100,  200,  500,  1000,  1500,  2000,  3000,
                                                 4000, 5000, 7000, 10000, 15000, 20000, 25000};
  static constexpr std::array kDiamondMilestones = {5, 10, 25, 50, 100, 200, 300, 400, 500, 1000};
  const bool milestone = (type == ResourceType::Coins &&
                          std::find(kCoinMilestones.begin(), kCoinMilestones.end(), count) != kCoinMilestones.end()) ||
                         (type == ResourceType::Diamonds &&
                          std::find(kDiamondMilestones.begin(), kDiamondMilestones.end(), count) !=
                              kDiamondMilestones.end());
  // Milestones match exactly: 500 coins send the event twice, 501 once.
  if (milestone) SendMessage(count, type);
}

void Resource::SendMessage(int count, ResourceType type) {
  ORBEX::AnalyticsManager::Log(TypeName(type), "count_" + std::to_string(count));
}

}  // namespace GameResources
