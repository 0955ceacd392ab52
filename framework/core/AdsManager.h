#pragma once
// AdsManager: the ad manager. Until the ad module is wired it answers "not ready" for every
// kind; a show that cannot happen reports the ad as closed on the next frame, as a failed
// show does.
//
// The fullscreen-ad events tell listeners (the scene music) when an interstitial or a
// rewarded ad comes on screen, when it closes and when a rewarded ad grants its reward. The
// ad module reports each with ReportShown / ReportClosed / ReportRewardedComplete; the
// events are safe against listeners that throw or change the listener list.
#include "framework/core/FrameworkEnums.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

enum class BannerPosition { Bottom = 0, Top = 1 };

class AdsManager {
 public:
  static bool IsAdReady(AdTypeFlags type);
  static void ShowInterstitial();
  static void SetBannerPosition(BannerPosition position);
  static BannerPosition GetBannerPosition();
  static void ShowSmallBanner();
  static void HideSmallBanner();
  static bool IsSmallBannerShown();

  using AdEvent = SafeEvent<void()>;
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
