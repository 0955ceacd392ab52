#pragma once
// AdMediationBuilder: collects a manager's configuration and builds it. Building the index of
// a manager that already exists gives that manager, with the completion listener added to it
// (called at once when it is already initialised).
#include <memory>
#include <string>

#include "engine/sdk/AdMediationManager.h"

namespace Engine::Sdk {

class AdMediationBuilder {
 public:
  AdMediationBuilder();

  // The preset's values (from the settings), for callers that adjust them.
  AdSize PresetBannerSize() const;
  AdFormats PresetAllowedFormats() const;
  int PresetManagerCount() const;

  AdMediationBuilder& WithAdUnit(AdType type, std::string id);
  AdMediationBuilder& WithEnabledFormats(AdFormats formats);
  AdMediationBuilder& WithBannerSize(AdSize size);
  AdMediationBuilder& WithMediationExtras(std::string key, std::string value);
  AdMediationBuilder& ClearMediationExtras();
  AdMediationBuilder& WithCompletionListener(AdInitializedHandler handler);
  AdMediationBuilder& WithManagerAtIndex(int index);
  AdMediationBuilder& WithTestMode(bool test);

  AdSize BannerSize() const { return _bannerSize; }
  // Null (and an error log) for an index outside the preset's managers.
  std::shared_ptr<AdMediationManager> Build();

 private:
  AdManagerConfig _config;
  AdSize _bannerSize;
  AdInitializedHandler _listener;
};

}  // namespace Engine::Sdk
