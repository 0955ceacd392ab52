#pragma once
// AdsInterop: where the core framework and the ad module meet without depending on each
// other: which ad kinds are enabled (stored under "typesadsavailable"), whether a fullscreen
// ad is on screen, whether ad sounds are muted, whether the app is tagged for children.
// Invariant: minimumAds ∩ supportedAds ⊆ enabledAds ⊆ supportedAds for every value set.
#include "framework/core/FrameworkEnums.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX::ADS::Core {

class AdsInterop {
 public:
  static constexpr const char* enabledAdTypesInPrefs = "typesadsavailable";

  static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
  static AdTypeFlags enabledAds();
  static void SetEnabledAds(AdTypeFlags value);
  static AdTypeFlags minimumAds();
  static void SetMinimumAds(AdTypeFlags value);
  static AdTypeFlags supportedAds();
  static void SetSupportedAds(AdTypeFlags value);
  static bool isFullscreenAdVisible();
  // Raises the event every time, changed or not.
  static void SetFullscreenAdVisible(bool visible);
  static bool muteSounds();
  static void SetMuteSounds(bool mute);
  static bool isChildrenAudience();
  static void SetChildrenAudience(bool children);
  static bool AllowAdditionalAd();

  static SafeEvent<void(AdTypeFlags)>& OnEnabledAdsChanged();
  static SafeEvent<void(bool)>& OnMuteSoundsChanged();
  static SafeEvent<void(bool)>& OnFullscreenAdVisibilityChanged();
};

}  // namespace ORBEX::ADS::Core
