#pragma once
// SmallBannerAdLifecycle: the default banner rules: visible in every scene but "InitScene",
// at the bottom centre.
#include "framework/ads/BaseBannerLifecycle.h"

namespace ORBEX::ADS::Core {

class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}  // namespace ORBEX::ADS::Core
