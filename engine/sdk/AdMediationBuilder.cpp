/*
 * Collects one manager's settings through chained calls, starting from the preset, and turns them
 * into a manager in Build. The new manager goes into the shared slot for its index and its
 * initialisation is scheduled, so the caller receives it before it is initialised. Building an
 * occupied index returns the manager already there and leaves its configuration as it was.
 */
#include "engine/sdk/AdMediationBuilder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/sdk/AdMediationState.h"
#include "engine/sdk/SdkScheduler.h"

namespace Engine::Sdk {

AdMediationBuilder::AdMediationBuilder() : _bannerSize(AdMediationState::Current().settings.bannerSize) {
  _config.enabledFormats = PresetAllowedFormats();
}

AdSize AdMediationBuilder::PresetBannerSize() const { return AdMediationState::Current().settings.bannerSize; }
AdFormats AdMediationBuilder::PresetAllowedFormats() const {
  return AdMediationState::Current().settings.allowedFormats;
}
int AdMediationBuilder::PresetManagerCount() const { return AdMediationState::Current().settings.managerCount; }

AdMediationBuilder& AdMediationBuilder::WithAdUnit(AdType type, std::string id) {
  // The type's number is used as an array index, so a type without a format is ignored here.
  if (FormatOf(type) != AdFormats::None) _config.adUnits[static_cast<std::size_t>(type)] = std::move(id);
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithEnabledFormats(AdFormats formats) {
  _config.enabledFormats = formats;
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithBannerSize(AdSize size) {
  _bannerSize = size;
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithMediationExtras(std::string key, std::string value) {
  _config.mediationExtras[std::move(key)] = std::move(value);
  return *this;
}
AdMediationBuilder& AdMediationBuilder::ClearMediationExtras() {
  _config.mediationExtras.clear();
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithCompletionListener(AdInitializedHandler handler) {
  // One listener is kept; a second call replaces the first.
  _listener = std::move(handler);
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithManagerAtIndex(int index) {
  _config.index = index;
  return *this;
}
AdMediationBuilder& AdMediationBuilder::WithTestMode(bool test) {
  _config.testMode = test;
  return *this;
}

std::shared_ptr<AdMediationManager> AdMediationBuilder::Build() {
  AdMediationState& state = AdMediationState::Current();
  if (_config.index < 0 || _config.index >= static_cast<int>(state.managers.size())) {
    Log::Error(fmt::format("Ad mediation stand-in: no manager at index {} (the preset has {})", _config.index,
                           state.managers.size()));
    return nullptr;
  }
  // A reference into the shared state, so the assignment below stores the manager there.
  auto& slot = state.managers[static_cast<std::size_t>(_config.index)];
  if (slot) {
    slot->AddInitializedHandler(_listener);
    return slot;
  }
  // Formats outside the preset are masked out: if it allows banners and interstitials, asking for
  // interstitials and rewarded ads leaves interstitials. The narrowed set stays in this builder.
  _config.enabledFormats = _config.enabledFormats & state.settings.allowedFormats;
  slot = std::make_shared<AdMediationManager>(_config);
  slot->AddInitializedHandler(_listener);
  std::weak_ptr<AdMediationManager> weak = slot;
  // The callback holds the manager weakly; the slot is what keeps it alive until initialisation.
  SdkScheduler::Current().Schedule(state.settings.initLatency, [weak] {
    if (auto manager = weak.lock()) manager->CompleteInitialization();
  });
  return slot;
}

}  // namespace Engine::Sdk
