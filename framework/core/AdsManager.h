#pragma once
// AdsManager: the ad manager. Until the ad module is wired it answers "not ready" for every
// kind; a show that cannot happen reports the ad as closed on the next frame, as a failed
// show does: an interstitial raises OnInterstitialClosed, a rewarded ad calls its fail
// callback once and raises OnRewardedClosed. There is no banner view yet, so the banner's
// position reads as bottom centre.
//
// The fullscreen-ad events tell listeners (the scene music) when an interstitial or a
// rewarded ad comes on screen, when it closes and when a rewarded ad grants its reward. The
// ad module reports each with ReportShown / ReportClosed / ReportRewardedComplete; the
// events are safe against listeners that throw or change the listener list.
#include <functional>
#include <string>

#include "framework/core/FrameworkEnums.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

enum class BannerPosition { Bottom = 0, Top = 1 };

// The ad SDK's numbering of ad kinds, as the game uses it.
enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };
const char* AdTypeName(AdType type);

class AdsManager {
 public:
  using Callback = std::function<void()>;
  using AdEvent = SafeEvent<void()>;

  // The stored network of a kind's last impression is kept under this prefix + the kind's name.
  static constexpr const char* lastNetworkPrefs = "LastActiveNetwork";
  // The SDK's bottom-centre banner position, reported while there is no banner view.
  static constexpr int kBottomCentre = 3;

  static bool IsAdReady(AdTypeFlags type);
  static bool IsAdReady(AdType type);
  // True when every kind in `types` is among the enabled ad kinds.
  static bool IsAdsEnabled(AdTypeFlags types);
  static void ShowInterstitial();
  // `success` once when the reward is earned, else `fail` once when the ad closes or cannot
  // be shown; either may be empty.
  static void ShowRewardedAd(Callback success, Callback fail);
  // False (and the rewarded ad's closing on the next frame) when none can be shown.
  static bool ShowRewardedVideoAd();
  static void SetBannerPosition(BannerPosition position);
  static BannerPosition GetBannerPosition();
  static void ShowSmallBanner();
  static void HideSmallBanner();
  static bool IsSmallBannerShown();
  static bool GetBannerVisible() { return IsSmallBannerShown(); }
  // The banner view's position in the SDK's numbering.
  static int GetAdPos() { return kBottomCentre; }
  // The network (and creative) of the kind's last impression; empty when none was stored.
  static std::string GetInfoLastActiveAd(int adType);

  static AdEvent& OnBannerShown();
  static AdEvent& OnBannerHidden();
  static AdEvent& OnInterstitialShown();
  static AdEvent& OnInterstitialClosed();
  static AdEvent& OnRewardedShown();
  static AdEvent& OnRewardedClosed();
  static AdEvent& OnRewardedComplete();
  // Interstitial or Rewarded; other kinds raise nothing.
  static void ReportShown(AdTypeFlags type);
  static void ReportClosed(AdTypeFlags type);
  static void ReportRewardedComplete();
};

}  // namespace ORBEX
