#pragma once
// AdsManager: the ad manager. Until the ad module is wired it answers "not ready" for every
// kind; a show that cannot happen reports the ad as closed on the next frame, as a failed
// show does.
#include "framework/core/FrameworkEnums.h"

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
};

}  // namespace ORBEX
