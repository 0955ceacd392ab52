#pragma once
// AdMediationManager: one manager of the ad-mediation stand-in, made by AdMediationBuilder.
// It initialises after the settings' latency, then loads every enabled fullscreen kind by
// itself (again after each show, and after a failed load once the retry delay has passed).
// Every outcome is scripted (AdMediation::ScriptLoad / ScriptShow) or drawn from the
// settings. Managers live as long as the runtime; callers keep the shared pointer.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/sdk/AdBannerView.h"
#include "engine/sdk/AdKindEvents.h"
#include "engine/sdk/AdType.h"

namespace Engine::Sdk {

class AdMediationManager;

struct AdInitialConfiguration {
  std::string error;  // empty: success
  std::string countryCode = "ZZ";
  bool isConsentRequired = false;
  std::shared_ptr<AdMediationManager> manager;
};
using AdInitializedHandler = Delegate<void(const AdInitialConfiguration&)>;

struct AdManagerConfig {
  int index = 0;
  AdFormats enabledFormats = AdFormats::All;
  std::map<std::string, std::string> mediationExtras;
  std::array<std::string, 4> adUnits;  // by AdType, banner to app-open
  bool testMode = true;
};

class AdMediationManager : public std::enable_shared_from_this<AdMediationManager> {
 public:
  explicit AdMediationManager(AdManagerConfig config);
  AdMediationManager(const AdMediationManager&) = delete;
  AdMediationManager& operator=(const AdMediationManager&) = delete;

  int Index() const { return _config.index; }
  const std::string& AdUnit(AdType type) const;
  const std::map<std::string, std::string>& MediationExtras() const { return _config.mediationExtras; }
  bool IsInitialized() const { return _initialized; }
  // Called once initialisation completes; at once when it already has.
  void AddInitializedHandler(AdInitializedHandler handler);
  void RemoveInitializedHandler(const AdInitializedHandler& handler);

  bool IsEnabled(AdType type) const;
  void SetEnabled(AdType type, bool enabled);
  // Starts a load of a fullscreen kind that is neither loaded nor loading.
  void Load(AdType type);
  // Loaded, enabled and, for interstitials, the interval since the last one has passed.
  bool IsReady(AdType type) const;
  // Shows a fullscreen kind (interstitial, rewarded, app-open); failures arrive as FailedToShow.
  void Show(AdType type, const std::string& placement = "");
  AdKindEvents& Events(AdType type);

  // The manager's banner of that size, made on first request.
  std::shared_ptr<AdBannerView> GetBannerView(AdSize size);
  bool AppReturnAdsEnabled() const { return _appReturnAds; }
  void SetAppReturnAds(bool enabled) { _appReturnAds = enabled; }
  // Logs the manager's state, as the SDK's mediation debugger would show it.
  void OpenDebugger() const;

 private:
  friend class AdMediation;
  friend class AdBannerView;
  friend class AdMediationBuilder;
  enum class LoadState { Idle, Loading, Loaded, Retrying };
  struct Kind {
    bool enabled = false;
    LoadState state = LoadState::Idle;
    std::uint64_t timer = 0;
    AdKindEvents events;
  };

  void CompleteInitialization();
  void StartLoad(AdType type);
  void FinishLoad(AdType type, bool filled);
  void FailToShow(AdType type, AdErrorCode code, std::string message);
  AdImpression MakeImpression(AdType type, const std::string& placement);
  Kind& KindOf(AdType type);
  const Kind& KindOf(AdType type) const;
  void BannerLoad(const std::shared_ptr<AdBannerView>& view);

  AdManagerConfig _config;
  bool _initialized = false;
  bool _appReturnAds = false;
  std::vector<AdInitializedHandler> _initializedHandlers;
  std::array<Kind, 4> _kinds;
  std::vector<std::shared_ptr<AdBannerView>> _banners;
  int _impressionCount = 0;
};

}  // namespace Engine::Sdk
